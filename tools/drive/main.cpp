/*
 * Feeds standard input line by line to a Driver and prints each answer, closed by a status line.
 * main passes this loop to runWithDriver as a callback, along with the command line and the
 * options. A failed command does not end the loop; it shows in the exit code.
 */
#include "app/client/ClientOptions.h"
#include "app/common/CommandLine.h"
#include "drive/engine/DriverProgram.h"

#include <cstdlib>
#include <iostream>

using namespace corvane;

namespace {

constexpr char SUMMARY[] = R"(Runs the game without a window, and reads one command a line from standard input:

  tap TARGET        an object's name or a whole visible text; TARGET#2 is the second
  tap X Y           in stage units
  drag X1 Y1 X2 Y2
  type TEXT         into the focused field, over its selection
  key NAME          back, menu, enter, escape, tab, backspace, select-all
  wait SECONDS      moves the clock, and the local server's too
  texts             lists the texts on the screen: X Y W H #RRGGBB text
  expect TEXT       some text on the screen contains it
  reject TEXT       none does
  color X Y #RRGGBB the screen has about that colour there
  shot FILE.png

Each answer ends with "ok" or "error: why". Without --data-dir it uses a temporary directory.)";

int obeyStandardInput(Driver& driver) {
    int exitCode = EXIT_SUCCESS;
    for (std::string line; std::getline(std::cin, line);) {
        // Such a line gets no answer at all, not even "ok".
        if (!Driver::isCommand(line))
            continue;
        const Driver::Answer answer = driver.run(line);
        // std::endl flushes, so a program that waits at the other end of a pipe for this answer
        // gets it before sending its next command.
        std::cout << answer.output << (answer ? "ok" : "error: " + answer.error) << std::endl;
        // One failure settles the exit code; later successes do not reset it.
        if (!answer)
            exitCode = EXIT_FAILURE;
    }
    return exitCode;
}

} // namespace

int main(int argumentCount, char** arguments) {
    CommandLine commandLine("corvane-drive", SUMMARY);
    ClientOptions options;
    return runWithDriver(commandLine, options, argumentCount, arguments, obeyStandardInput);
}
