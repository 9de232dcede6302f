/*
 * Runs the built programs through a shell and compares their output and exit codes. Every test has
 * a temporary home of its own, and the commands that one test runs share the files in it. Covered
 * are wrong options, the choice of the settings file, the driver's commands and the diagnostic
 * lines.
 */
#include "drive/engine/TemporaryDirectory.h"
#include "platform/data/Text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace corvane {
namespace {

/// Runs the built programs as a user would, in an empty home and without a display.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output; ///< Standard output and standard error together.
    };

    // The parentheses make `2>&1` hold for the whole command, even for a list or a pipeline. The
    // old PATH stays behind the programs' folder for tools such as mkdir, and the variables are
    // unset so that the tester's own display and settings have no influence.
    Outcome run(const std::string& command) const {
        const std::string script =
            "cd '" + home.path() + "' && export HOME=$PWD PATH='" CORVANE_PROGRAMS "':$PATH && " +
            "unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_DATA_HOME && (" + command + ") 2>&1";
        FILE* pipe = popen(script.c_str(), "r");
        std::string output;
        // `byte` is an int so that EOF differs from the byte 0xFF. Reading goes on to the end so
        // that the program can finish writing before `pclose` waits for it.
        for (int byte; (byte = std::fgetc(pipe)) != EOF;)
            output += static_cast<char>(byte);
        const int status = pclose(pipe);
        return {WEXITSTATUS(status), output};
    }

    TemporaryDirectory home;
};

TEST_F(ProgramsTest, WhatIsWrongGetsOneClearLine) {
    // The output must match entirely, so a second line would fail the test. /dev/null/x can never
    // be created, because /dev/null is not a directory.
    const std::pair<const char*, const char*> cases[] = {
        {"corvane --sever x", "corvane: unknown option --sever (--help lists them)"},
        {"corvane --data-dir", "corvane: --data-dir needs a value"},
        {"corvane --verbose=1", "corvane: --verbose takes no value"},
        {"corvane --server=http://game.test",
         "corvane: --server must be an https address, or an http one on this machine"},
        {"corvane --settings none.ini", "corvane: cannot read the settings file none.ini"},
        {"corvane", "corvane: there is no display to open a window on"},
        {"corvane-drive --scale 0", "corvane-drive: --scale must be a number from 0.25 to 8"},
        {"corvane-drive --data-dir /dev/null/x", "corvane-drive: cannot use /dev/null/x as the data directory"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.output, std::string(complaint) + "\n");
        EXPECT_EQ(outcome.exitCode, 1) << command;
    }
}

TEST_F(ProgramsTest, TheUsersSettingsAreReadUnlessOthersAreNamed) {
    run("mkdir -p .config/corvane && echo nonsense > .config/corvane/corvane.ini");
    EXPECT_TRUE(text::contains(run("corvane").output, "/.config/corvane/corvane.ini:1: "));
    // The broken file is still there. Getting as far as the missing display shows that the named
    // file was read in its place.
    EXPECT_TRUE(text::contains(run("corvane --settings /dev/null").output, "no display"));
    EXPECT_EQ(run("corvane --version").exitCode, 0);
}

TEST_F(ProgramsTest, TheDriverAnswersEachCommandAndLeavesNothingBehind) {
    // The empty line and the note get no answer. The unknown command makes the exit code 1 but
    // does not keep `shot` from running. Both temporary folders point to the home, so that `ls -A`
    // would show anything left behind.
    const Outcome outcome = run("printf 'expect SIGN IN\\n\\n# note\\njump\\nshot a.png' | TMPDIR=$PWD "
                                "XDG_RUNTIME_DIR=$PWD corvane-drive --scale 1.5; echo $?; ls -A");
    EXPECT_EQ(outcome.output, "ok\nerror: unknown command \"jump\"\nok\n1\na.png\n");

    std::string header(24, 0);
    std::ifstream(home.path() + "/a.png", std::ios::binary).read(header.data(), 24);
    // In a PNG, width and height are big-endian numbers at bytes 16 to 23: 0x02D0 is 720 and
    // 0x04B0 is 1200. The length 8 is given because the text starts with a zero byte, where it
    // would otherwise end.
    EXPECT_EQ(header.substr(16), std::string("\0\0\x02\xD0\0\0\x04\xB0", 8)) << "720 by 1200";
}

TEST_F(ProgramsTest, DiagnosticLinesShowOnlyWhenAskedFor) {
    EXPECT_TRUE(text::contains(run("corvane-drive --verbose < /dev/null").output, "analytics: session ended"));
    // Without the option even the line about the session must be absent.
    const Outcome quiet = run("corvane-drive < /dev/null");
    EXPECT_EQ(quiet.output, "");
    EXPECT_EQ(quiet.exitCode, 0);
}

} // namespace
} // namespace corvane
