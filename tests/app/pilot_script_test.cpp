// The pilot's script language: what each line reads as, and every way a line is refused with
// its line number before the game starts.
#include <gtest/gtest.h>

#include "app/PilotScript.h"

namespace {

using mt::app::ParsePilotScript;
using mt::app::PilotCommand;
using mt::app::PilotScriptError;
using mt::app::PilotStep;

// Reads one line and hands back its single step. A bad line is recorded with EXPECT_TRUE and
// ADD_FAILURE, since the ASSERT macros only work in functions that return void; the empty step
// returned then lets the caller's remaining checks run.
PilotStep OnlyStep(const std::string& line) {
  PilotScriptError error;
  const auto steps = ParsePilotScript(line, error);
  EXPECT_TRUE(steps) << line << ": " << error.message;
  // The null test has to come first, so that size() is not asked of a refused script. A blank
  // line, which reads as no step at all, stops here too, before front() is called on an empty
  // list.
  if (!steps || steps->size() != 1) {
    ADD_FAILURE() << line << " did not read as one step";
    return {};
  }
  return steps->front();
}

TEST(PilotScript, EachCommandReadsItsWords) {
  PilotStep wait = OnlyStep("wait 2.5");
  EXPECT_EQ(wait.command, PilotCommand::Wait);
  EXPECT_DOUBLE_EQ(wait.seconds, 2.5);
  // Zero is inside the range for wait, while the table of refused lines below has "every 0" turned
  // away.
  EXPECT_DOUBLE_EQ(OnlyStep("wait 0").seconds, 0.0);

  PilotStep plain = OnlyStep("press PauseGame");
  EXPECT_EQ(plain.command, PilotCommand::Press);
  EXPECT_EQ(plain.name, "PauseGame");
  EXPECT_EQ(plain.text, "");
  // Blanks and tabs around the words are dropped, but the argument is the rest of the line and
  // keeps its inner spaces, so "Big Red Yard" arrives as one text and not as three words.
  PilotStep argument = OnlyStep("  press\tLoadScene   Big Red Yard  ");
  EXPECT_EQ(argument.name, "LoadScene");
  EXPECT_EQ(argument.text, "Big Red Yard");

  // The two numbers go to different fields: 0.25 after "every" becomes interval, and 30 after
  // "for" becomes seconds, the field that wait and until also use.
  PilotStep every = OnlyStep("every 0.25 for 30 press LoadScene Big Red Yard");
  EXPECT_EQ(every.command, PilotCommand::Every);
  EXPECT_DOUBLE_EQ(every.interval, 0.25);
  EXPECT_DOUBLE_EQ(every.seconds, 30.0);
  EXPECT_EQ(every.name, "LoadScene");
  EXPECT_EQ(every.text, "Big Red Yard");
  EXPECT_EQ(OnlyStep("every 1 for 2 press GuidedMissile").text, "");

  // With no number after the scene, seconds falls back to kDefaultUntilSeconds; the FinishMenu
  // line below gives its own 12.5 instead.
  PilotStep scene = OnlyStep("until scene 2");
  EXPECT_EQ(scene.command, PilotCommand::UntilScene);
  EXPECT_EQ(scene.scene, 2);
  EXPECT_DOUBLE_EQ(scene.seconds, mt::app::kDefaultUntilSeconds);
  PilotStep shown = OnlyStep("until shown FinishMenu 12.5");
  EXPECT_EQ(shown.command, PilotCommand::UntilShown);
  EXPECT_EQ(shown.name, "FinishMenu");
  EXPECT_DOUBLE_EQ(shown.seconds, 12.5);

  PilotStep toggle = OnlyStep("toggle cameraShakeToggle");
  EXPECT_EQ(toggle.command, PilotCommand::Toggle);
  EXPECT_EQ(toggle.name, "cameraShakeToggle");

  // One word sets two flags: "on" sets on and weapons, "drive" sets on but leaves weapons false,
  // and "off" clears on.
  EXPECT_TRUE(OnlyStep("autopilot on").on);
  EXPECT_TRUE(OnlyStep("autopilot on").weapons);
  EXPECT_FALSE(OnlyStep("autopilot off").on);
  EXPECT_EQ(OnlyStep("autopilot off").command, PilotCommand::Autopilot);
  PilotStep drive = OnlyStep("autopilot drive");
  EXPECT_EQ(drive.command, PilotCommand::Autopilot);
  EXPECT_TRUE(drive.on);
  EXPECT_FALSE(drive.weapons);

  // The expected value is built from the C++ type that goes with the kind word: an int here, a
  // float for 0.25f and a std::string for the name.
  PilotStep whole = OnlyStep("set cash int -1200");
  EXPECT_EQ(whole.command, PilotCommand::Set);
  EXPECT_EQ(whole.name, "cash");
  EXPECT_EQ(whole.value, engine::SaveValue(-1200));
  EXPECT_EQ(OnlyStep("set volume float 0.25").value, engine::SaveValue(0.25f));
  // A string value runs to the end of the line, trimmed at both ends, so it may hold spaces. An
  // int or a float is a single word, and a second one is refused.
  EXPECT_EQ(OnlyStep("set PlayerName string  Big Red ").value, engine::SaveValue(std::string("Big Red")));

  // Unlike set, expect names no kind: everything after the key is kept as text.
  PilotStep expect = OnlyStep("expect PlayerName Big Red");
  EXPECT_EQ(expect.command, PilotCommand::Expect);
  EXPECT_EQ(expect.name, "PlayerName");
  EXPECT_EQ(expect.text, "Big Red");

  PilotStep see = OnlyStep("see missionEndDetails  Enemies down: 1 ");
  EXPECT_EQ(see.command, PilotCommand::See);
  EXPECT_EQ(see.name, "missionEndDetails");
  EXPECT_EQ(see.text, "Enemies down: 1");

  // The path is the rest of the line, so a space in a file name needs no quotes. It lands in text,
  // not in name.
  PilotStep shot = OnlyStep("screenshot shots/garage one.png");
  EXPECT_EQ(shot.command, PilotCommand::Screenshot);
  EXPECT_EQ(shot.text, "shots/garage one.png");
}

TEST(PilotScript, CommentsAndBlankLinesAreSkippedAndStepsKeepTheirLineNumbers) {
  PilotScriptError error;
  const auto steps = ParsePilotScript("# a journey\n\n   \nwait 1 # settle\n\t# indented\npress PauseGame\r\n", error);
  ASSERT_TRUE(steps) << error.message;
  ASSERT_EQ(steps->size(), 2u);
  EXPECT_EQ((*steps)[0].line, 4);
  // The source kept for a step has lost the trailing comment and the space before it.
  EXPECT_EQ((*steps)[0].source, "wait 1");
  EXPECT_EQ((*steps)[1].line, 6);
  // The carriage return of the "\r\n" ending must not stay on the last word, or the name would not
  // match.
  EXPECT_EQ((*steps)[1].name, "PauseGame");
  // A script without steps is valid and gives an empty list, not an error.
  EXPECT_TRUE(ParsePilotScript("", error)->empty());
}

struct Malformed {
  const char* script;
  int line;
  const char* message;  // a part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Malformed. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const Malformed& bad, std::ostream* out) { *out << '"' << bad.script << '"'; }

class PilotScriptRefuses : public ::testing::TestWithParam<Malformed> {};

TEST_P(PilotScriptRefuses, TheFirstBadLineWithItsNumber) {
  const Malformed& bad = GetParam();
  PilotScriptError error;
  EXPECT_FALSE(ParsePilotScript(bad.script, error)) << bad.script;
  EXPECT_EQ(error.line, bad.line) << bad.script;
  EXPECT_NE(error.message.find(bad.message), std::string::npos) << error.message;
}

// Words are case-sensitive ("Wait", "Drive"), and a number must fill its whole word, so "1s" is
// refused, as are "nan" and "inf". 99999999999 is refused because it is beyond a 32-bit int, which
// ends at 2147483647. In the last row the comment is cut off before the words are counted, which
// leaves screenshot without a path.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, PilotScriptRefuses,
    ::testing::Values(
        Malformed{"wait 1\n# fine\njump 3\nwat 2\n", 3, "unknown command 'jump'"},
        Malformed{"Wait 1\n", 1, "unknown command 'Wait'"},
        Malformed{"wait\n", 1, "wait takes a number of seconds"},
        Malformed{"wait soon\n", 1, "from 0, not 'soon'"},
        Malformed{"wait -1\n", 1, "not '-1'"},
        Malformed{"wait 1s\n", 1, "not '1s'"},
        Malformed{"wait nan\n", 1, "not 'nan'"},
        Malformed{"wait inf\n", 1, "not 'inf'"},
        Malformed{"wait 1 2\n", 1, "'2' is one word too many"},
        Malformed{"press\n", 1, "press takes a routine name"},
        Malformed{"every 1 for 2\n", 1, "every takes 'S for T press ROUTINE [ARG]'"},
        Malformed{"every 1 for 2 press\n", 1, "every takes"},
        Malformed{"every 1 during 2 press Go\n", 1, "every takes"},
        Malformed{"every 1 for 2 tap Go\n", 1, "every takes"},
        Malformed{"every 0 for 2 press Go\n", 1, "every takes a number of seconds above 0, not '0'"},
        Malformed{"every 1 for soon press Go\n", 1, "every ... for takes a number of seconds above 0, not 'soon'"},
        Malformed{"until\n", 1, "until takes 'scene N [SECONDS]'"},
        Malformed{"until scene\n", 1, "until takes"},
        Malformed{"until level 2\n", 1, "until takes"},
        Malformed{"until scene two\n", 1, "scene number from 0, not 'two'"},
        Malformed{"until scene -1\n", 1, "not '-1'"},
        Malformed{"until scene 1.5\n", 1, "not '1.5'"},
        Malformed{"until scene 1 0\n", 1, "above 0, not '0'"},
        Malformed{"until shown X later\n", 1, "above 0, not 'later'"},
        Malformed{"until shown X 5 more\n", 1, "'more' is one word too many"},
        Malformed{"autopilot\n", 1, "autopilot takes on, off or drive"},
        Malformed{"autopilot yes\n", 1, "not 'yes'"},
        Malformed{"autopilot on off\n", 1, "one word too many"},
        Malformed{"autopilot Drive\n", 1, "not 'Drive'"},
        Malformed{"toggle\n", 1, "toggle takes the name of a toggle"},
        Malformed{"toggle a b\n", 1, "'b' is one word too many"},
        Malformed{"set cash int\n", 1, "set takes KEY int|float|string VALUE"},
        Malformed{"set cash\n", 1, "set takes KEY"},
        Malformed{"set cash bool 1\n", 1, "'bool' is no kind of saved value"},
        Malformed{"set cash int 12.5\n", 1, "'12.5' is not a whole number"},
        Malformed{"set cash int 99999999999\n", 1, "is not a whole number"},
        Malformed{"set cash int 1 2\n", 1, "one word too many"},
        Malformed{"set speed float fast\n", 1, "'fast' is not a number"},
        Malformed{"set speed float 1 2\n", 1, "one word too many"},
        Malformed{"expect cash\n", 1, "expect takes KEY VALUE"},
        Malformed{"see enemykilled\n", 1, "see takes OBJECT TEXT"},
        Malformed{"screenshot\n", 1, "screenshot takes the path"},
        Malformed{"wait 1\nscreenshot # no path\n", 2, "screenshot takes the path"}));

}  // namespace
