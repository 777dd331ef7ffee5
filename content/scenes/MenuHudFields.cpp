/*
 * Holds the tables that tie widgets of the menu HUD files to members of MainMenuManager and
 * MenuScreens, and binds them file by file. Each table starts from plain rows and is then extended
 * in code with rows for list members, where the order of appending decides the index a widget
 * gets. ExpectedMenuWidgets and BindMenuHud read the same tables, so a row added once counts for
 * both. Many widgets appear in both tables, since the menu manager and the screen switcher each
 * keep their own hold on panels and back buttons. The name entry field is bound by hand, outside
 * the tables.
 */
#include "content/scenes/MenuHudFields.h"

#include "menu/MainMenuManager.h"
#include "menu/MenuScreens.h"
#include "platform/input/Actions.h"
#include "platform/text/RtlText.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/Vehicle.h"

namespace mt::content {
namespace {

using K = WidgetKind;
using M = MainMenuManager;

/// A widget of a HUD file.
struct InFile {
  // The stem as listed in MenuHudFiles, such as 'menu_main', without folder or extension.
  const char* file;
  // The full widget name, with the index in brackets where it has one, such as 'decalNextBtn[0]'.
  const char* widget;
};

/// The next entries of a list field of objects (after those the table already binds), from
/// widgets with names of their own.
template <class C>
void AppendNamed(std::vector<HudField<C>>& table, std::vector<engine::Ref<engine::GameObject>> C::*list,
                 std::initializer_list<InFile> widgets, WidgetKind kind = K::Object) {
  // Counts the rows that already fill this list, so that a later call goes on where the earlier
  // one stopped. For backButtons the first call adds 7 rows, slots 0 to 6; the second finds those
  // 7 and starts at slot 7. This relies on the existing rows filling the slots from 0 without
  // gaps.
  std::size_t i = 0;
  // get_if gives null for plain members and for lists of another element type, so those rows are
  // passed over before the list pointers are compared.
  for (const HudField<C>& field : table)
    if (const auto* slot = std::get_if<ListSlot<C, engine::GameObject>>(&field.member); slot && slot->list == list) ++i;
  // The slot is an object whatever the kind is: with K::Button the row asks for a button widget,
  // yet the list still stores its GameObject. Slots follow the order of the widgets given.
  for (const InFile& w : widgets) table.push_back({w.file, w.widget, kind, ListSlot<C, engine::GameObject>{list, i++}});
}

/// Tyre buttons: a lock and a tick per tyre texture.
constexpr std::size_t kTyreButtons = 6;
/// The weapon shop: five weapons; rounds, fire rate, range, damage and name of the one shown.
constexpr std::size_t kWeapons = 5, kWeaponStats = 5;

/// The settings and profile panels.
void AppendSettingsFields(std::vector<HudField<M>>& t) {
  // Most rows fill a member of the widget's own name, but 'ProfileOpen' of the profile file fills
  // Player_Img. The rows go into a local list first, so they can be added to the caller's table in
  // one insert.
  const std::vector<HudField<M>> fields = {
      {"menu_settings", "soundbtn",       K::Toggle, &M::soundbtn},
      {"menu_settings", "soundSlider",    K::Slider, &M::soundSlider},
      {"menu_settings", "MusicBtn",       K::Toggle, &M::MusicBtn},
      {"menu_settings", "MusicSlider",    K::Slider, &M::MusicSlider},
      {"menu_settings", "vsyncToggle",    K::Toggle, &M::vsyncToggle},
      {"menu_settings", "rumbleToggle",   K::Toggle, &M::rumbleToggle},
      {"menu_settings", "cameraShakeToggle", K::Toggle, &M::cameraShakeToggle},
      {"menu_settings", "resolutionText", K::Text,   &M::resolutionText},
      {"menu_settings", "uiScaleText",    K::Text,   &M::uiScaleText},
      {"menu_settings", "deadZoneText",   K::Text,   &M::deadZoneText},
      {"menu_settings", "rebindPrompt",   K::Object, &M::rebindPrompt},
      {"menu_settings", "rebindConflict", K::Object, &M::rebindConflict},
      {"menu_settings", "PrivacyPolicy",  K::Object, &M::PrivacyPolicy},
      {"menu_profile",  "playernameError", K::Object, &M::playernameError},
      {"menu_profile",  "playerProfile",  K::Object, &M::playerProfile},
      {"menu_profile",  "ProfileOpen",    K::Image,  &M::Player_Img},
      {"menu_profile",  "FrameImg",       K::Image,  &M::FrameImg},
  };
  // Appended to what the caller has already put in t, so the rows of the other panels stay in
  // place.
  t.insert(t.end(), fields.begin(), fields.end());
  // The three control buttons are entries 4, 5 and 6 of the settings buttons.
  for (std::size_t k = 4; k <= 6; ++k)
    t.push_back({"menu_settings", "graphicBtnImg[" + std::to_string(k) + "]", K::Image, ListSlot<M, engine::Image>{&M::graphicBtnImg, k}});
  // The number at the end is how many indexed widgets the settings file must hold: 5 here means
  // languageBtnImg slots 0 to 4. Offering one more language button takes a higher count as well as
  // the widget.
  AppendListFields(t, "menu_settings", "languageBtnImg", K::Image, &M::languageBtnImg, 5);
  AppendListFields(t, "menu_settings", "displayModeBtn", K::Image, &M::displayModeBtn, 3);
  AppendListFields(t, "menu_settings", "frameCapBtn", K::Image, &M::frameCapBtn, 6);
  AppendListFields(t, "menu_settings", "qualityBtn", K::Image, &M::qualityBtn, 3);
  // One text per input action, for the keys here and for the pad below. When engine::kActionCount
  // grows, both rows of widgets in the settings file have to grow with it, or the binding fails
  // for the missing ones.
  AppendListFields(t, "menu_settings", "keyBindingText", K::Text, &M::keyBindingText, std::size_t(engine::kActionCount));
  AppendListFields(t, "menu_settings", "padBindingText", K::Text, &M::padBindingText, std::size_t(engine::kActionCount));
}

}  // namespace

// Covers all six menu files, with the stem in the first column. Rows are grouped loosely by
// screen, so go by the stem and not by the neighbours: cashAlert stands among the garage rows but
// belongs to menu_main.
const std::vector<HudField<M>>& MainMenuManagerHudFields() {
  // Built by a lambda on the first call, because list rows have to be appended after the plain
  // ones; later calls get the finished table.
  static const std::vector<HudField<M>> table = [] {
    std::vector<HudField<M>> t = {
        // file           widget                         kind        member
        {"menu_main",      "storeCash",                   K::Text,    &M::storeCash},
        {"menu_main",      "playernameui",                K::Text,    &M::playernameui},
        {"menu_main",      "Loadimg",                     K::Image,   &M::Loadimg},
        {"menu_modes",     "RaceBtn",                     K::Button,  &M::RaceBtn},
        {"menu_modes",     "combatlvlBtn",                K::Button,  &M::combatlvlBtn},
        {"menu_modes",     "xtremeBtn",                   K::Button,  &M::xtremeBtn},
        {"menu_modes",     "RacelvlcheckBtn",             K::Object,  &M::RacelvlcheckBtn},
        {"menu_modes",     "combatlvlcheckBtn",           K::Object,  &M::combatlvlcheckBtn},
        {"menu_modes",     "xtremelvlcheckBtn",           K::Object,  &M::xtremelvlcheckBtn},
        {"menu_modes",     "racemodeunlock",              K::Object,  &M::racemodeunlock},
        {"menu_modes",     "combatmodeunlock",            K::Object,  &M::combatmodeunlock},
        {"menu_modes",     "combatlockpnl",               K::Object,  &M::combatlockpnl},
        {"menu_modes",     "raceCircuitlevelcomplete",    K::Text,    &M::raceCircuitlevelcomplete},
        {"menu_modes",     "racelaplevelcomplete",        K::Text,    &M::racelaplevelcomplete},
        {"menu_modes",     "racecheckpointlevelcomplete", K::Text,    &M::racecheckpointlevelcomplete},
        {"menu_modes",     "racePercentSld",              K::Slider,  &M::racePercentSld},
        {"menu_modes",     "racelvlpercent",              K::Text,    &M::racelvlpercent},
        {"menu_modes",     "combatpercentsld",            K::Slider,  &M::combatpercentsld},
        {"menu_modes",     "combatlvlpercent",            K::Text,    &M::combatlvlpercent},
        {"menu_modes",     "stuntpercentsld",             K::Slider,  &M::stuntpercentsld},
        {"menu_modes",     "stuntlvlpercent",             K::Text,    &M::stuntlvlpercent},
        {"menu_modes",     "xtremepercentsld",            K::Slider,  &M::xtremepercentsld},
        {"menu_modes",     "xtremelvlpercent",            K::Text,    &M::xtremelvlpercent},
        {"menu_garage",    "topSpeed",                    K::Image,   &M::topSpeed},
        {"menu_garage",    "Acc",                         K::Image,   &M::Acc},
        {"menu_garage",    "Handle",                      K::Image,   &M::Handle},
        {"menu_garage",    "Braking",                     K::Image,   &M::Braking},
        {"menu_garage",    "pricetxt",                    K::Text,    &M::pricetxt},
        {"menu_garage",    "raceCarPriceimg",             K::Object,  &M::raceCarPriceimg},
        {"menu_garage",    "raceplayBtn",                 K::Object,  &M::raceplayBtn},
        {"menu_garage",    "raceBuyBtn",                  K::Object,  &M::raceBuyBtn},
        {"menu_garage",    "TyreUpgrade_Btn",             K::Object,  &M::TyreUpgrade_Btn},
        {"menu_garage",    "combatplayBtn",               K::Object,  &M::combatplayBtn},
        {"menu_garage",    "combatcarBuyBtn",             K::Object,  &M::combatcarBuyBtn},
        {"menu_garage",    "weapon",                      K::Object,  &M::weapon},
        {"menu_garage",    "lockimg",                     K::Object,  &M::lockimg},
        {"menu_main",      "cashAlert",                   K::Object,  &M::cashAlert},
        {"menu_garage",    "upGrade",                     K::Object,  &M::upGrade},
        {"menu_garage",    "TyreUnlockBtn",               K::Object,  &M::TyreUnlockBtn},
        {"menu_garage",    "combat_TyreUnlockBtn",        K::Object,  &M::combat_TyreUnlockBtn},
        {"menu_garage",    "firstcolor",                  K::Image,   &M::firstcolor},
        {"menu_garage",    "combatfirstcolor",            K::Image,   &M::combatfirstcolor},
        {"menu_garage",    "colorpicker",                 K::Object,  &M::colorpicker},
        {"menu_garage",    "colorPriceText",              K::Text,    &M::colorPriceText},
        {"menu_garage",    "combatcolorPriceText",        K::Text,    &M::combatcolorPriceText},
        {"menu_garage",    "stickeropriceText",           K::Text,    &M::stickeropriceText},
        {"menu_garage",    "combatstickeropriceText",     K::Text,    &M::combatstickeropriceText},
        {"menu_garage",    "price",                       K::Text,    &M::price},
        {"menu_garage",    "tyreprice",                   K::Text,    &M::tyreprice},
        {"menu_garage",    "ColorBuyBtn_RaceMode",        K::Object,  &M::ColorBuyBtn_RaceMode},
        {"menu_garage",    "ColorBuyBtn_combatMode",      K::Object,  &M::ColorBuyBtn_combatMode},
        {"menu_garage",    "StickerBuyBtn",               K::Object,  &M::StickerBuyBtn},
        {"menu_garage",    "StickerBuyBtn_combat",        K::Object,  &M::StickerBuyBtn_combat},
        {"menu_garage",    "colorbtn",                    K::Object,  &M::colorbtn},
        {"menu_garage",    "combatcolorBtn",              K::Object,  &M::combatcolorBtn},
        {"menu_garage",    "colorbtnOff",                 K::Object,  &M::colorbtnOff},
        {"menu_garage",    "combatcolorBtnOff",           K::Object,  &M::combatcolorBtnOff},
        {"menu_garage",    "colorcross",                  K::Object,  &M::colorcross},
        {"menu_garage",    "Decalpanel",                  K::Object,  &M::Decalpanel},
        {"menu_garage",    "DecalpanelCombat",            K::Object,  &M::DecalpanelCombat},
        {"menu_garage",    "weapon_Alert",                K::ShapedText, &M::weapon_Alert},
        {"menu_garage",    "Ammo_PriceTxt",               K::Text,    &M::Ammo_PriceTxt},
        {"menu_garage",    "UnLockBtn",                   K::Object,  &M::UnLockBtn},
        {"menu_garage",    "weaponselectbtn",             K::Object,  &M::weaponselectbtn},
        {"menu_garage",    "ammoUpgradeBTN",              K::Object,  &M::ammoUpgradeBTN},
    };
    // The main panels by index: 0 opening, 1 xtreme levels, 2 race groups, 3 modes, 4 and 5 the
    // race groups' header and way back, 6 the garage.
    AppendNamed(t, &M::UI_panels,
                {{"menu_main", "OpeningPanel"}, {"menu_modes", "XtremePanel"}, {"menu_modes", "RaceGroupPanel"},
                 {"menu_modes", "ModePanel"}, {"menu_modes", "RaceHeader"}, {"menu_modes", "RaceGroupBack"},
                 {"menu_garage", "Garage"}});
    // The position sets the index: raceModes 0 is the sprint levels, 1 the lap levels and 2 the
    // checkpoint levels. Reordering the names would show the wrong group for an index.
    AppendNamed(t, &M::raceModes,
                {{"menu_modes", "SprintLevels"}, {"menu_modes", "LapLevels"}, {"menu_modes", "CheckpointLevels"}});
    AppendListFields(t, "menu_modes", "raceModeBtn", K::Image, &M::raceModeBtn, 3);
    AppendListFields(t, "menu_garage", "raceRaceSelect_unlockBtn", K::Object, &M::raceRaceSelect_unlockBtn, 2);
    AppendListFields(t, "menu_garage", "combatCarSelect_unlockBtn", K::Object, &M::combatCarSelect_unlockBtn, 2);
    // The race and combat tyre lists take the same count, so a lock and its tick share an index
    // from 0 to 5 in all four lists.
    AppendListFields(t, "menu_garage", "TyreLock", K::Object, &M::TyreLock, kTyreButtons);
    AppendListFields(t, "menu_garage", "TyreSelectedTic", K::Object, &M::TyreSelectedTic, kTyreButtons);
    AppendListFields(t, "menu_garage", "combat_TyreLock", K::Object, &M::combat_TyreLock, kTyreButtons);
    AppendListFields(t, "menu_garage", "combat_TyreSelectedTic", K::Object, &M::combat_TyreSelectedTic, kTyreButtons);
    // These four widgets, the three location back buttons and the two decal buttons are also named
    // one by one in the backButtons rows of MenuScreensHudFields. A changed count or name here has
    // to be matched there.
    AppendListFields(t, "menu_garage", "UI_garageBackBTN", K::Object, &M::UI_garageBackBTN, 4);
    AppendListFields(t, "menu_locations", "UI_locationBackBTN", K::Object, &M::UI_locationBackBTN, 3);
    AppendListFields(t, "menu_locations", "locationsLock", K::Object, &M::locationsLock, 6);
    AppendListFields(t, "menu_garage", "decalNextBtn", K::Object, &M::decalNextBtn, 2);
    // One price per weapon, slots 0 to 4. kWeapons and kWeaponStats are both 5 but count different
    // things, so they can change apart.
    AppendListFields(t, "menu_garage", "weaponprice", K::Text, &M::weaponprice, kWeapons);
    // The weapon's name is shaped in the right-to-left language.
    AppendListFields(t, "menu_garage", "WeaponStats", K::Text, &M::WeaponStats, kWeaponStats - 1);
    // The call above stops at kWeaponStats - 1 = 4, which covers slots 0 to 3, and this row adds
    // slot 4 with its other kind. The 4 is written out in the name and in the slot, so both must
    // follow if kWeaponStats changes.
    t.push_back({"menu_garage", "WeaponStats[4]", K::ShapedText, ListSlot<M, engine::Text>{&M::WeaponStats, 4}});
    // Adds the settings and profile rows to the same table, so one BindFields call serves all the
    // files of the menu manager.
    AppendSettingsFields(t);
    return t;
  }();
  return table;
}

// Fills two ordered lists: the screens and the ways back. Several of these widgets are bound by
// MainMenuManagerHudFields too, some of them as plain objects where they are asked for as buttons
// here.
const std::vector<HudField<MenuScreens>>& MenuScreensHudFields() {
  using S = MenuScreens;
  static const std::vector<HudField<S>> table = [] {
    // quitPanel is a single member and so a plain row; it takes no slot in the lists filled below.
    std::vector<HudField<S>> t = {{"menu_main", "QuitPanel", K::Object, &S::quitPanel}};
    // These indexes are not those of UI_panels. The first six entries agree, but the garage is
    // slot 6 there and slot 11 here, after the three race level panels, combat and stunt; the
    // location panel is slot 12.
    AppendNamed(t, &S::screens,
                {{"menu_main", "OpeningPanel"}, {"menu_modes", "XtremePanel"}, {"menu_modes", "RaceGroupPanel"},
                 {"menu_modes", "ModePanel"}, {"menu_modes", "RaceHeader"}, {"menu_modes", "RaceGroupBack"},
                 {"menu_modes", "SprintLevels"}, {"menu_modes", "LapLevels"}, {"menu_modes", "CheckpointLevels"},
                 {"menu_modes", "CombatPanel"}, {"menu_modes", "StuntPanel"}, {"menu_garage", "Garage"},
                 {"menu_locations", "LocationPanel"}});
    // The ways back inside the garage come before the garage's own: Esc closes the colour
    // picker, then the decals, then the paint or combat card, before it leaves the garage.
    AppendNamed(t, &S::backButtons,
                {{"menu_garage", "colorbtnOff"}, {"menu_garage", "combatcolorBtnOff"}, {"menu_garage", "decalNextBtn[0]"},
                 {"menu_garage", "decalNextBtn[1]"}, {"menu_garage", "PaintBack"}, {"menu_garage", "CombatPaintBack"},
                 {"menu_garage", "CombatGarageBack"}},
                K::Button);
    // The ways back, the notice's answer first so Esc closes a notice before it leaves a screen.
    AppendNamed(t, &S::backButtons,
                {{"menu_main", "ComingSoonOk"}, {"menu_settings", "PrivacyClose"}, {"menu_settings", "SettingsClose"},
                 {"menu_profile", "NameSkip"}, {"menu_modes", "ModeBack"}, {"menu_modes", "RaceGroupBackBtn"},
                 {"menu_modes", "SprintBack"}, {"menu_modes", "LapBack"}, {"menu_modes", "CheckpointBack"},
                 {"menu_modes", "CombatBack"}, {"menu_modes", "StuntBack"}, {"menu_modes", "XtremeBack"},
                 {"menu_garage", "UI_garageBackBTN[0]"}, {"menu_garage", "UI_garageBackBTN[1]"},
                 {"menu_garage", "UI_garageBackBTN[2]"}, {"menu_garage", "UI_garageBackBTN[3]"},
                 {"menu_locations", "UI_locationBackBTN[0]"}, {"menu_locations", "UI_locationBackBTN[1]"},
                 {"menu_locations", "UI_locationBackBTN[2]"}},
                K::Button);
    // backButtons now has 26 rows, slots 0 to 6 from the first call and 7 to 25 from the second.
    // Swapping the two calls would renumber them all and change which way back comes first.
    return t;
  }();
  return table;
}

// Names the six menu files by stem. The stem in a table row has to match one of these letter for
// letter for the row to belong to a listed file.
const std::vector<std::string>& MenuHudFiles() {
  static const std::vector<std::string> stems = {"menu_main", "menu_modes", "menu_garage", "menu_locations",
                                                 "menu_settings", "menu_profile"};
  return stems;
}

// Gathers the names for one file from both tables. 'namePlayer' is not among them, because it has
// no row and is looked up directly in BindMenuHud.
std::vector<std::string> ExpectedMenuWidgets(const std::string& stem) {
  std::vector<std::string> names;
  AddWidgetNames(MainMenuManagerHudFields(), stem, names);
  AddWidgetNames(MenuScreensHudFields(), stem, names);
  return names;
}

// Called with one built file at a time, so menu and screens are complete only after all stems of
// MenuHudFiles have been bound. stem must be the one made was built from, since it selects the
// rows that are looked up in made.
void BindMenuHud(const std::string& stem, const HudFile& made, MainMenuManager& menu, MenuScreens& screens) {
  BindFields(MainMenuManagerHudFields(), menu, stem, made);
  BindFields(MenuScreensHudFields(), screens, stem, made);
  // The other five files are done once their rows are bound; only the profile file goes on to the
  // name field.
  if (stem != "menu_profile") return;
  // The name field is the one text entry of the menu.
  auto it = made.widgets.find("namePlayer");
  // field ends up null in two cases, when no widget has that name and when the widget has no
  // InputField component. Testing the iterator first keeps the end iterator from being
  // dereferenced.
  engine::InputField* field = it == made.widgets.end() ? nullptr : it->second->GetComponent<engine::InputField>();
  // Both cases stop the build with the same message, which names the file, so namePlayer is not
  // left unset without notice.
  if (!field) throw ContentError(made.file, "has no text field named 'namePlayer'");
  // Reached only with a field that was found, so the menu gets a non-null pointer here.
  menu.namePlayer = field;
}

}  // namespace mt::content
