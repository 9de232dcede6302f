// What players do to get ahead: crimes, scavenging, training, travel, jail breaks, courses and jobs.

#include "server/Areas.h"
#include "server/actions/Methods.h"

namespace corvane::server {
namespace {

// Completed enrolments stay in the table, since they are what stops a course from being taken
// twice. The primary key of employments holds a player to one job.
constexpr char SCHEMA[] = R"(
    CREATE TABLE enrolments (
        player INTEGER NOT NULL REFERENCES players,
        course INTEGER NOT NULL,
        ends INTEGER NOT NULL,
        completed INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (player, course)
    );

    -- Wages are settled up to the time `paid`.
    CREATE TABLE employments (
        player INTEGER PRIMARY KEY REFERENCES players,
        career INTEGER NOT NULL,
        job INTEGER NOT NULL,
        paid INTEGER NOT NULL
    );
)";

std::vector<Method> allMethods() {
    return joined({crimeMethods(), educationMethods(), gymMethods(), jailMethods(), jobMethods(), scavengingMethods(),
                   travelMethods()});
}

// Both steps compare a stored time with the world's clock, so a late run still finds the course
// that has ended and the paydays that have passed. Each records what it has settled, so running
// again at the same moment adds nothing.
void catchUp(World& world, Player& player) {
    graduate(world, player);
    payWages(world, player);
}

// Both calls write straight into the record passed in, under keys of their own.
void extendUser(World& world, const Player& player, const Value& user) {
    addCurrentCourse(world, player, user);
    addEmployment(world, player, user);
}

} // namespace

Area actionsArea() {
    return {
        .name = "actions",
        .schema = {SCHEMA},
        .methods = allMethods(),
        .catchUp = catchUp,
        .extendProfile = addLocation,
        .extendUser = extendUser,
    };
}

} // namespace corvane::server
