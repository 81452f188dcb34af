/*
 * Runs the console on short scenarios and checks the exit status and the text on stderr. Each run
 * ends its process, so it happens in the child of a gtest death test: exit_after writes the
 * scenario to a file, hands that file to console::check or console::play, and turns the result
 * into the child's exit status. The child names the file after its parent, which lets the test
 * process find and remove it at its own end. Under check, errors that the scenario writes down are
 * expected output; under play, they make the run fail.
 */
#include "console/session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "console/verbs.h"
#include "host/system/errors.h"
#include "host/ui/menubar.h"
#include "host/ui/messages.h"

namespace {

// greet leaves a dialog open, so a scenario has to answer it with ok before its input ends; the
// other two verbs end in an error instead, crash in an internal one and stumble in a raised one.
const console::Verb kVerbs[] = {
    {"greet", "", "", [](console::Words&) { mtInformationDialog("Hello", "there"); }},
    {"crash", "", "", [](console::Words&) { ERROR_internal("Out of luck"); }},
    {"stumble", "", "", [](console::Words&) { ERROR_raise(ErrorCode::kFileNotFound, "lost.prt"); }},
};

// The scenario file of the test process `process`: each death test's child writes it, and the
// test process takes it away as it ends.
std::string scenario_file(pid_t process) {
  // The name ends in "case" so that complaints can be matched as "case:1:" whatever folder and
  // process id stand before it.
  return testing::TempDir() + std::to_string(process) + "_case";
}

// The destructor runs at the normal end of the test process. The children leave through _Exit,
// which runs no destructors.
const struct ScenarioFileRemoved {
  ~ScenarioFileRemoved() { std::remove(scenario_file(getpid()).c_str()); }
} scenario_file_removed;

[[noreturn]] void exit_after(int (*run)(const std::string&), const std::string& scenario) {
  // This runs in the child, so the parent's id is the test process's, and one file serves all the
  // cases in turn.
  const std::string file = scenario_file(getppid());
  // The temporary stream closes at the end of this statement, so the text is on disk before `run`
  // opens the file.
  std::ofstream{file} << scenario;
  try {
    std::_Exit(run(file));
  } catch (const host::Mistake& mistake) {
    // EXPECT_EXIT matches stderr. cerr is unbuffered, so the text is out before _Exit ends the
    // process.
    std::cerr << mistake.what;
    std::_Exit(console::kMistakeStatus);
  }
}

TEST(ConsoleDeathTest, ACheckEndsWithTheLineAndWhatIsWrong) {
  const struct {
    const char* scenario;
    int status;
    // A regular expression searched for in stderr, hence the escaped bars in a usage text; "^$"
    // asks for no output.
    const char* complaint;
  } kCases[] = {
      {"> greet\ninformation \"Hello\": there\n> ok\n", 0, "^$"},
      {"> greet\ninformation \"Hello\": here\n> ok\n", 1, "case:1: .* differs"},
      {"> greet\n> ok\n", 1, "case:1: .* differs"},
      {"# nothing\n", 1, "case: the scenario has no action to check"},
      {"\n> dance\n", 2, "case:2: unknown verb \"dance\""},
      {"> show me\n", 2, "case:1: unknown verb \"show me\""},
      {"> ok\n", 2, "case:1: no dialog is open"},
      {"> mark \"open\n", 2, "case:1: a quote is not closed"},
      {"> mark one two\n", 2, "case:1: unexpected \"two\"; usage: mark "},
      {"> default-corner bend -5\n", 2,
       "case:1: \"-5\" is not a number greater than 0; usage: default-corner "},
      {"> new part p\n> path 0 0 0 100 0 0 as p\n> segment p.1 p.1\n", 2,
       "case:3: The object is a segment, not a route position; usage: segment RCP RCP"},
      {"> new part p\n> path 0 0 0 100 0 0 as p\n> delete-run p.1\n", 2,
       "case:3: The object is a segment, not a run; usage: delete-run RUN"},
      {"> new part p\n> path 0 0 0 100 0 0 as p\n> run r p.1\n> run-status r 7\n", 2,
       "case:4: \"7\" is not 0, 1 or 2; usage: run-status RUN 0\\|1\\|2"},
      {"> show\n", 2, "case:1: \"show\" is followed by one of: .*object, .*\"help show\""},
      {"> enter plumbing\n", 2,
       "case:1: there is no application \"plumbing\"; there are base, drafting, mechanical, "},
      {"> new part p\n> format F connections unique_id Name 0\n", 2,
       "case:2: \"0\" is not a width of 1 to 133; usage: format "},
      {"> new part p\n> format F components device Id 8\n> format F components device Id 9\n", 2,
       "case:3: the work part has a format \"F\" already"},
      {"> press\n", 2, "case:1: a button is missing; \"show buttons\" lists them; usage: press "},
      {"> navigator open NAV\n", 2,
       "case:1: no navigator \"NAV\" is known; none is registered until an application is "
       "entered"},
      {"> press \"Take Off\"\n", 2,
       "case:1: there is no button \"Take Off\"; try \"enter\" and \"show buttons\""},
      {"> show object plug\n", 2, "case:1: there is no object \"plug\"; \"help object\""},
      {"> show object segment-at 9 9 9\n", 2, "case:1: \"segment-at 9 9 9\" finds nothing"},
      {"> greet\n> push Maybe\n", 2, "case:2: \"Hello\" has no button \"Maybe\""},
      {"> greet\n", 2, "case:1: the input ends inside \"Hello\""},
      {"stray\n> ok\n", 2, "case:1: output before the first action; an action starts with \"> \""},
      {"> crash\nfatal: Out of luck\n", 0, "^$"},
      {"> crash\nfatal: Out of luck\n> ok\n", 2, "case:1: the host ended"},
  };
  for (const auto& [scenario, status, complaint] : kCases) {
    EXPECT_EXIT(exit_after(console::check, scenario), testing::ExitedWithCode(status), complaint)
        << scenario;
  }
}

// A label that is nearly right is met with those that hold it; a word that every name holds is
// not looked for in the names.
TEST(ConsoleDeathTest, AButtonNearlyNamedIsMetWithTheLabelsThatHoldIt) {
  const auto press_after_registering = [](const char* scenario) {
    static const MB_standard_buttons_t kButtons[] = {
        {.id = ButtonId{90001}, .name = "KX_ROUTE_TRY_AUTO_ROUTE_PIN"},
        {.id = ButtonId{90002}, .name = "KX_ROUTE_TRY_PARTIAL_AUTO_ROUTE"},
        {.id = ButtonId{90003}, .name = "KX_ROUTE_TRY_UNROUTE"},
    };
    // Registered within the death test's statement, so only in the child: each expectation starts
    // without these buttons.
    MB_register_standard_buttons(kButtons);
    exit_after(console::check, scenario);
  };
  EXPECT_EXIT(press_after_registering("> press \"Auto Route\"\n"), testing::ExitedWithCode(2),
              "case:1: there is no button \"Auto Route\"; this application has \"Try Auto Route "
              "Pin\", \"Try Partial Auto Route\"; \"show buttons\" lists all");
  // Case is ignored, or "Try Unroute" would not be met by "Route".
  EXPECT_EXIT(press_after_registering("> press Route\n"), testing::ExitedWithCode(2),
              "has \"Try Auto Route Pin\", \"Try Partial Auto Route\", \"Try Unroute\";");
  EXPECT_EXIT(press_after_registering("> press kx_route\n"), testing::ExitedWithCode(2),
              "has \"Try Auto Route Pin\", \"Try Partial Auto Route\", \"Try Unroute\";");
}

TEST(ConsoleDeathTest, AFatalErrorEndsAPlayedScenarioWithAFailure) {
  // The empty pattern accepts any stderr, so only the status is tested.
  EXPECT_EXIT(exit_after(console::play, "> crash\n"), testing::ExitedWithCode(1), "");
}

// A checked scenario expects its errors; played, the first one is said with its line, the rest
// is played, and the console ends with a failure.
TEST(ConsoleDeathTest, AnErrorInAPlayedScenarioSaysWhereAndFailsAtTheEnd) {
  // The later greet and ok show that play goes on after the error; the status still comes out as
  // 1.
  EXPECT_EXIT(exit_after(console::play, "> stumble\n> greet\n> ok\n"), testing::ExitedWithCode(1),
              "case:1: the action ended in the error above");
  EXPECT_EXIT(exit_after(console::check, "> stumble\nerror: lost.prt\n"),
              testing::ExitedWithCode(0), "^$");
}

}  // namespace
