/*
 * Turns the text of a pilot script into a list of steps, or into the number and message of the
 * first line that does not read. A line loses its comment and outer blanks, is split into words,
 * and goes by its first word to a function that checks the rest and fills in the step. Those
 * functions report trouble by throwing, and the line loop catches it and adds the line number.
 * Names of objects, routines and keys are taken as written, with no check here that they exist.
 */
#include "app/PilotScript.h"

#include <cmath>
#include <sstream>

namespace mt::app {
namespace {

/// A line that does not read: the message, thrown to the line loop.
struct Malformed {
  std::string message;
};

// Carriage returns count as blanks, because getline leaves them at the end of lines written with
// Windows line endings.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  // A line of blanks must stop here: substr with a start of npos would throw.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

/// A line split into words, which also knows the rest of the line after any word.
class Words {
 public:
  // Keeps the start of each word so that From can return the original spacing. For "press Fire  a
  // b" the starts are 0, 6, 12 and 14, and From(2) gives "a b".
  explicit Words(const std::string& line) : line_(line) {
    for (std::size_t at = 0; (at = line.find_first_not_of(" \t\r", at)) != std::string::npos;) {
      // The last word has no blank after it, so the npos is cut to the line's length; the next
      // search then finds nothing and ends the loop.
      const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
      starts_.push_back(at);
      words_.push_back(line.substr(at, end - at));
      at = end;
    }
  }
  std::size_t size() const { return words_.size(); }
  // Does not check the index, so callers test size() first.
  const std::string& operator[](std::size_t i) const { return words_[i]; }
  /// Word `i` and everything after it, trimmed; empty past the last word.
  std::string From(std::size_t i) const { return i < size() ? Trim(line_.substr(starts_[i])) : ""; }
  /// Refuses the line when it has more than `count` words.
  void AtMost(std::size_t count, const std::string& usage) const {
    // The count includes the command word, so words_[count] is the first one too many: "wait 1 2"
    // with a count of 2 names '2'.
    if (size() > count) throw Malformed{usage + "; '" + words_[count] + "' is one word too many"};
  }

 private:
  std::string line_;
  std::vector<std::string> words_;
  std::vector<std::size_t> starts_;
};

double Seconds(const std::string& text, bool zeroToo, const std::string& what) {
  const auto value = ReadNumber<double>(text);
  // from_chars also accepts "inf" and "nan" for a double, hence the test for a finite value.
  if (value && std::isfinite(*value) && (*value > 0.0 || (zeroToo && *value == 0.0))) return *value;
  throw Malformed{what + " takes a number of seconds " + (zeroToo ? "from 0" : "above 0") + ", not '" + text + "'"};
}

void Wait(const Words& w, PilotStep& step) {
  const std::string usage = "wait takes a number of seconds";
  if (w.size() < 2) throw Malformed{usage};
  w.AtMost(2, usage);
  step.command = PilotCommand::Wait;
  step.seconds = Seconds(w[1], true, "wait");
}

void Press(const Words& w, PilotStep& step) {
  if (w.size() < 2) throw Malformed{"press takes a routine name and, if the routine takes one, its argument"};
  step.command = PilotCommand::Press;
  step.name = w[1];
  step.text = w.From(2);
}

void Every(const Words& w, PilotStep& step) {
  // The size test comes first because it makes the indexes safe to read. In "every 2 for 30 press
  // Fire" the interval is w[1], the duration w[3] and the routine w[5].
  if (w.size() < 6 || w[2] != "for" || w[4] != "press")
    throw Malformed{"every takes 'S for T press ROUTINE [ARG]'"};
  step.command = PilotCommand::Every;
  step.interval = Seconds(w[1], false, "every");
  step.seconds = Seconds(w[3], false, "every ... for");
  step.name = w[5];
  step.text = w.From(6);
}

void Until(const Words& w, PilotStep& step) {
  const std::string usage = "until takes 'scene N [SECONDS]' or 'shown OBJECT [SECONDS]'";
  if (w.size() < 3 || (w[1] != "scene" && w[1] != "shown")) throw Malformed{usage};
  w.AtMost(4, usage);
  if (w[1] == "scene") {
    const auto scene = ReadNumber<int>(w[2]);
    if (!scene || *scene < 0) throw Malformed{"until scene takes a scene number from 0, not '" + w[2] + "'"};
    step.command = PilotCommand::UntilScene;
    step.scene = *scene;
  } else {
    step.command = PilotCommand::UntilShown;
    step.name = w[2];
  }
  // Four words mean that a limit was written, as in "until scene 3 20"; with three the default
  // applies.
  step.seconds = w.size() == 4 ? Seconds(w[3], false, "until " + w[1]) : kDefaultUntilSeconds;
}

void Toggle(const Words& w, PilotStep& step) {
  const std::string usage = "toggle takes the name of a toggle";
  if (w.size() < 2) throw Malformed{usage};
  w.AtMost(2, usage);
  step.command = PilotCommand::Toggle;
  step.name = w[1];
}

void Autopilot(const Words& w, PilotStep& step) {
  const std::string usage = "autopilot takes on, off or drive";
  if (w.size() < 2) throw Malformed{usage};
  w.AtMost(2, usage);
  if (w[1] != "on" && w[1] != "off" && w[1] != "drive") throw Malformed{usage + ", not '" + w[1] + "'"};
  step.command = PilotCommand::Autopilot;
  // The two flags encode three words: "on" gives on and weapons, "drive" gives on without weapons,
  // and "off" clears on.
  step.on = w[1] != "off";
  step.weapons = w[1] != "drive";
}

// The kind word decides the C++ type that goes into the saved value. Needs at least four words,
// which Set has checked.
engine::SaveValue SetValue(const Words& w) {
  const std::string& kind = w[2];
  const std::string usage = "set " + w[1] + " " + kind + " takes one ";
  if (kind == "string") return w.From(3);
  if (kind == "int") {
    w.AtMost(4, usage + "whole number");
    // The whole word has to be used up, so "3.5" and "7x" are refused rather than cut to 3 and 7.
    if (const auto value = ReadNumber<int>(w[3])) return *value;
    throw Malformed{"set " + w[1] + " int: '" + w[3] + "' is not a whole number"};
  }
  if (kind == "float") {
    w.AtMost(4, usage + "number");
    if (const auto value = ReadNumber<float>(w[3])) return *value;
    throw Malformed{"set " + w[1] + " float: '" + w[3] + "' is not a number"};
  }
  throw Malformed{"set: '" + kind + "' is no kind of saved value (int, float or string)"};
}

void Set(const Words& w, PilotStep& step) {
  if (w.size() < 4) throw Malformed{"set takes KEY int|float|string VALUE"};
  step.command = PilotCommand::Set;
  step.name = w[1];
  step.value = SetValue(w);
}

void Expect(const Words& w, PilotStep& step) {
  if (w.size() < 3) throw Malformed{"expect takes KEY VALUE"};
  step.command = PilotCommand::Expect;
  step.name = w[1];
  // Kept as text, since the script does not say which kind of value the key holds.
  step.text = w.From(2);
}

void See(const Words& w, PilotStep& step) {
  if (w.size() < 3) throw Malformed{"see takes OBJECT TEXT"};
  step.command = PilotCommand::See;
  step.name = w[1];
  step.text = w.From(2);
}

void Screenshot(const Words& w, PilotStep& step) {
  if (w.size() < 2) throw Malformed{"screenshot takes the path of the PNG file to write"};
  step.command = PilotCommand::Screenshot;
  // Takes the rest of the line, so a path may hold spaces.
  step.text = w.From(1);
}

// Needs at least one word; ParsePilotScript skips empty lines before it calls this.
void ReadStep(const Words& w, PilotStep& step) {
  const std::string& command = w[0];
  if (command == "wait") return Wait(w, step);
  if (command == "press") return Press(w, step);
  if (command == "every") return Every(w, step);
  if (command == "until") return Until(w, step);
  if (command == "toggle") return Toggle(w, step);
  if (command == "autopilot") return Autopilot(w, step);
  if (command == "set") return Set(w, step);
  if (command == "expect") return Expect(w, step);
  if (command == "see") return See(w, step);
  if (command == "screenshot") return Screenshot(w, step);
  throw Malformed{"unknown command '" + command + "' (wait, press, every, until, toggle, autopilot, set, expect, see, screenshot)"};
}

}  // namespace

std::optional<std::vector<PilotStep>> ParsePilotScript(const std::string& text, PilotScriptError& error) {
  std::vector<PilotStep> steps;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Cuts at the first '#' wherever it stands, even inside an argument or string value. Without
    // one, find gives npos and substr keeps the whole line.
    const std::string code = Trim(line.substr(0, line.find('#')));
    // Skipped lines still advance the number, so messages match the lines of the script.
    if (code.empty()) continue;
    PilotStep step;
    step.line = number;
    step.source = code;
    try {
      ReadStep(Words(code), step);
    } catch (const Malformed& bad) {
      // One bad line discards the steps already read, so a caller never gets part of a script.
      error = {number, bad.message};
      return std::nullopt;
    }
    steps.push_back(std::move(step));
  }
  // A script with only blanks and comments gives an empty list, which is not an error.
  return steps;
}

}  // namespace mt::app
