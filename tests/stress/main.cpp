/*
 * Turns the command line into a Request and carries out one task from it: a scenario, a monkey
 * run, spoiled replies or the check of what the scenarios reach. Values are checked as the options
 * are read, by the handlers that countInto() and mannerNamed() serve, and carryOut() then picks
 * the task.
 */
#include "app/common/CommandLine.h"
#include "platform/data/Number.h"
#include "stress/engine/Fault.h"
#include "stress/engine/MonkeyRun.h"
#include "stress/engine/OddReplies.h"

#include <cstdlib>

using namespace corvane;
using namespace corvane::stress;

namespace {

struct Request {
    std::string scenario;
    // Empty unless --odd-replies was given, which is how carryOut() tells.
    std::optional<OddReplies::Manner> manner;
    bool reach = false;
    // 0 stands for no monkey run, and cannot be typed, as countInto() refuses it.
    std::uint32_t inputs = 0;
    std::uint32_t seed = 1;
    std::uint32_t shard = 1;
    std::uint32_t shards = 1;
    std::string method;
};

// The handler keeps a reference to the count, which must therefore outlive the parsing.
auto countInto(std::uint32_t& count) {
    return [&count](const std::string& value) {
        count = toUint32(textToNumber(value));
        // Comparing with the number as typed catches what the conversion changed: 2.5 cannot come
        // back as a whole number, nor can one too large for 32 bits come back equal.
        insist(count > 0 && count == textToNumber(value), "must be a whole number above 0");
    };
}

OddReplies::Manner mannerNamed(const std::string& name) {
    using enum OddReplies::Manner;
    insist(name == "sample" || name == "every-place" || name == "instead", "must be sample, every-place or instead");
    return name == "sample" ? Sample : name == "instead" ? Instead : EveryPlace;
}

void letMonkeyLoose(const Request& request) {
    const MonkeyReport report = runMonkey(request.seed, static_cast<int>(request.inputs));
    say("total inputs " + std::to_string(request.inputs));
    say("total calls " + std::to_string(report.calls));
    for (const auto& [mishap, count] : report.mishaps)
        say("total " + mishap + ' ' + std::to_string(count));
    // Steps are measured in seconds: 1.2346 is shown as 1235 ms.
    say("longest step " + numberToText(roundHalfUp(report.longestStep * 1000)) + " ms");
    say("missed " + textOf(allMethods() - report.reached));
}

// Deals the methods out in turn, so that runs with the same --shards and different --shard cover
// them all without overlap. With 3 shards, the methods at index 0 to 6 go to shares 1, 2, 3, 1, 2,
// 3, 1. A method given by name overrides the shares.
void spoilReplies(const Request& request) {
    Methods share;
    std::uint32_t index = 0;
    for (const std::string& method : allMethods())
        if (request.method.empty() ? index++ % request.shards + 1 == request.shard : method == request.method)
            share.insert(method);
    // Happens when --shard is greater than --shards, or when --method names nothing in the table.
    insist(!share.empty(), "that leaves no method");
    OddReplies(*request.manner, share, request.seed).run();
}

// Plays nothing itself: it reads what earlier tests recorded, so each scenario must have been
// played before. Whatever is left after taking away every record was reached by none.
void checkReach() {
    Methods missed = allMethods();
    for (const Script& script : Script::all())
        missed = missed - script.recordedMethods();
    insist(missed.empty(), "no scenario has the client succeed with " + textOf(missed));
    say("The scenarios reach all " + std::to_string(allMethods().size()) + " entries of the server's table.");
}

// The first task that applies is the only one done: with both --play and --monkey, the scenario is
// tested and the monkey stays in.
void carryOut(const Request& request) {
    if (!request.scenario.empty())
        return Script(request.scenario).test();
    if (request.inputs > 0)
        return letMonkeyLoose(request);
    if (request.manner)
        return spoilReplies(request);
    insist(request.reach, "say what to do; see --help");
    checkReach();
}

} // namespace

int main(int argumentCount, char** arguments) {
    // Declared before the command line, whose handlers write into it by reference.
    Request request;
    CommandLine commandLine("corvane-stress", "Tries to break the game. See tests/stress/README.md.");
    commandLine.addOption("--play", "NAME", "test a scenario, such as shell/sign-up.drive",
                          [&](const std::string& name) { request.scenario = name; });
    commandLine.addSwitch("--reach", "check that the scenarios have reached every method", request.reach);
    commandLine.addOption("--monkey", "N", "give N random inputs", countInto(request.inputs));
    commandLine.addOption("--odd-replies", "MANNER", "sample, every-place or instead",
                          [&](const std::string& name) { request.manner = mannerNamed(name); });
    commandLine.addOption("--seed", "N", "the same seed gives the same run", countInto(request.seed));
    commandLine.addOption("--shards", "N", "divide the methods into N shares", countInto(request.shards));
    commandLine.addOption("--shard", "N", "spoil the replies of that share", countInto(request.shard));
    commandLine.addOption("--method", "NAME", "spoil the replies of one method",
                          [&](const std::string& name) { request.method = name; });
    return commandLine.run(argumentCount, arguments, [&] {
        carryOut(request);
        return EXIT_SUCCESS;
    });
}
