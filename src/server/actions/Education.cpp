/*
 * Lets players enrol in courses and rewards them when the time is up. An enrolment is a row that
 * stays open until graduation marks it completed, and enrolling is refused while an open one
 * exists, so a player has at most one. The reward is handed out by the catch-up hook and not by a
 * call, which is why a course past its end still counts as under way until that hook has run.
 */
#include "server/actions/Methods.h"
#include "server/core/Call.h"
#include "server/core/Content.h"
#include "server/core/Stats.h"
#include "server/core/TimeText.h"

namespace corvane::server {
namespace {

/// {course, ends} of the course that is under way; undefined if none is.
Value currentEnrolment(World& world, const Player& player) {
    return world.db.row("SELECT course, ends FROM enrolments WHERE player = ? AND NOT completed", player.id);
}

bool hasCompleted(Call& call, const Value& course) {
    return call.db.exists("SELECT 1 FROM enrolments WHERE player = ? AND course = ? AND completed", call.me().id,
                          course["id"]);
}

Value getCourses(Call& call) {
    const Value current = currentEnrolment(call, call.me());
    // The loop writes player-specific values into each course. Without the copy they would land in
    // the shared content, and the level prefix would pile up with every call.
    const Value courses = copyOf(content("courses"));
    for (const Value& course : courses.items()) {
        const bool isUnderWay = course["id"] == current["course"];
        course.set("time_complete", isUnderWay ? spanText(current["ends"].toInt64() - call.now) : "");
        // A row has no other place for the level.
        if (call.me().level < course["level"].toInt64())
            course.set("description", "From level " + course["level"].toText() + ". " + course["description"].toText());
        course.set("completed", hasCompleted(call, course) ? 1 : 0);
    }
    return Value::record({{"courses", courses}});
}

Value takeCourse(Call& call, Id id) {
    const Value course = requireById(content("courses"), id, "Nobody teaches that.");
    Player& me = call.me();
    me.requireFree();
    require(!hasCompleted(call, course), "You have already completed that course.");
    require(!currentEnrolment(call, me).isRecord(), "You can take only one course at a time.");
    require(me.level >= course["level"].toInt64(),
            "You must be level " + course["level"].toText() + " for that course.");
    // Payment comes after all the checks, so a refused enrolment costs nothing, and before the
    // insert, so a refused payment leaves no enrolment.
    me.cash.take(course["cost"].toInt64());

    const Time length = course["time"].toInt64() * DAY;
    call.db.run("INSERT INTO enrolments (player, course, ends) VALUES (?, ?, ?)", me.id, id, call.now + length);
    // Built after the insert, so that the list already shows the new course with its remaining
    // time.
    Value reply = getCourses(call);
    reply.set("msg", "You are enrolled in " + course["name"].toText() + ". Graduation is in " + spanText(length) + ".");
    return reply;
}

} // namespace

void graduate(World& world, Player& player) {
    const Value current = currentEnrolment(world, player);
    // A course ends at the exact moment `ends`, not one tick later.
    if (!current.isRecord() || current["ends"].toInt64() > world.now)
        return;
    // No course is named because at most one row is still open; the others are completed already.
    world.db.run("UPDATE enrolments SET completed = 1 WHERE player = ?", player.id);
    const Value course = findById(content("courses"), current["course"].toInt64());
    for (const Stat& stat : STATS)
        player.*stat.value += static_cast<double>(course[stat.key].toInt64());
    world.addEvent(player, "You completed " + course["name"].toText() + ". The diploma is even real.");
}

void addCurrentCourse(World& world, const Player& player, const Value& user) {
    user.set("class_current", currentEnrolment(world, player)["course"].toInt64());
}

std::vector<Method> educationMethods() {
    return {
        {"Mobile.getCourses", Access::Session, getCourses},
        {"Mobile.takeCourse", Access::Session, takeCourse},
    };
}

} // namespace corvane::server
