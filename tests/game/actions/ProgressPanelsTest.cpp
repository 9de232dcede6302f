/*
 * Checks the travel, jail, hospital, education and job screens, and then sends malformed lists to
 * those and to the crimes and gym screens. Each test opens a tab through the console, answers the
 * waiting call and reads order, wording and colour from the screen. Times are absolute seconds
 * counted from NOW, and the time left depends on the server clock that a reply or a user record
 * brings. The jail and the hospital ask through the same call, so their replies are told apart by
 * the method name written into them.
 */
#include "game/actions/ActionsTest.h"

namespace corvane {
namespace {

constexpr double NOW = 1'000'000;

// The record stores the moment of release, not a duration, so a negative secondsLeft gives someone
// whose time is already up. The reason goes under the same key with "_for" added.
Value held(int id, const char* name, const std::string& key, double secondsLeft) {
    return Value::record({{"id", id}, {"name", name}, {key, NOW + secondsLeft}, {key + "_for", "Loitering"}});
}

// The jail and hospital tests share these helpers, since both screens list players through
// Mobile.getUsers.
class StayTest : public ActionsTest {
protected:
    /// The console's tag of a player who is held has the same text as the tab, and comes first.
    void openOwn(const std::string& place) {
        tap("btnPlaces");
        answerAll();
        tap(place, 1);
    }

    void answerList(const char* name, Value::Members params, const Value& serverTime = NOW) {
        // The envelope is made from the waiting call, then its method and clock are overwritten:
        // the method names the screen's list, and curtime is what the time left is measured from.
        const Value reply = ScriptedGateway::envelope(lastCall("Mobile.getUsers"), Value::record(std::move(params)));
        reply.set("method", name);
        reply.set("curtime", serverTime);
        gateway->reply(lastCall("Mobile.getUsers"), reply);
        settle();
    }
};

TEST_F(ActionsTest, ACityOffersTravelOnlyWithinThePlayersLevelAndCash) {
    signIn({{"city", 1}, {"level", 14}, {"cash", 500}});
    tap("btnPlaces");
    // Rows follow the required level, so Home at 99 comes last though it is first in the reply.
    // Zed and Near share level 14, and Zed keeps its place ahead of Near.
    answer("Mobile.getCities",
           {{"cities", Value::list({city(1, "Home", 99, 5), city(4, "Far", 15, 5), city(2, "Dear", 1, 2'592'000),
                                    city(5, "Zed", 14, 9), city(3, "Near", 14, 500)})}});
    EXPECT_TRUE(
        showsInOrder({"Dear", "$2.59mil", "Zed", "Near", "$500", "Far", "Requires Level 15", "Home", "Current City"}));

    // Dear costs 2,592,000 against 500 in cash, so the tap sends nothing.
    tap("btnTravel", 0);
    EXPECT_EQ(callCount("Mobile.travel"), 0);
    // Near needs level 14 and $500, exactly what the player has; meeting both bounds is enough.
    tap("btnTravel", 2);
    EXPECT_TRUE(shows("Traveling to Near..."));
    refuse("Mobile.travel", "Strike");
    EXPECT_TRUE(shows("Strike", ERROR_COLOR));
    dismissMessage();

    tap("btnTravel", 2);
    answer("Mobile.travel", {{"msg", "Arrived"}, {"user", userRecord({{"city", 3}})}});
    dismissMessage();
    // Home showed no level while the player was there. Once the player has left, its requirement
    // of 99 counts again.
    EXPECT_TRUE(showsInOrder({"Near", "Current City", "Far", "Home", "Requires Level 99"}));

    tap("JAIL");
    answerAll();
    tap("TRAVEL");
    // A reply without a list must clear the old cities and end the loading state.
    answer("Mobile.getCities", {});
    EXPECT_FALSE(shows("Near"));
    EXPECT_FALSE(app->isLoading());
}

TEST_F(StayTest, TheJailPagesAndAsksForItsListAgainAfterARefusedBust) {
    signIn({{"jailed", NOW + 45}});
    openOwn("JAIL");
    EXPECT_EQ(lastCall("Mobile.getUsers").arguments, Value::list({SESSION, "jailed", "all"}));
    EXPECT_FALSE(shows("You will get out")) << "there is no server time yet";
    // Release is at NOW + 45 and the clock given here is NOW - 15, which leaves 60 seconds, shown
    // as one minute.
    app->user->update(userRecord({{"jailed", NOW + 45}}), NOW - 15);
    EXPECT_TRUE(shows("You will get out of jail in\\n1 minute.")) << "until the jail has a clock, the record's serves";

    // Late is free in 10,000 seconds: 2 hours, 46 minutes and 40 seconds, of which the two largest
    // units are shown. Due is 3 seconds past release and is held at "0 seconds"; the shorter wait
    // is listed first.
    const Value::Members page{{"users", Value::list({held(5, "Late", "jailed", 10'000), held(6, "Due", "jailed", -3)})},
                              {"page", 1},
                              {"totalPages", 2}};
    answerList("getJailed", page);
    EXPECT_TRUE(showsInOrder(
        {"You will get out of jail in\\n45 seconds.", "Due", "0 seconds", "Loitering", "Late", "2 hours 46 minutes"}));

    // Page 1 is already open, so its button sends no call.
    tap("1");
    EXPECT_EQ(callCount("Mobile.getUsers"), 1);
    tap("2");
    EXPECT_EQ(lastCall("Mobile.getUsers").arguments, Value::list({SESSION, "jailed", "all", 2}));
    answerList("getJailed", page);

    tap("BUST OUT", 1);
    EXPECT_EQ(lastCall("Mobile.bust").arguments, Value::list({SESSION, 5}));
    // A refused bust drops the list at once and asks for it again: the third getUsers call, after
    // the first load and page 2.
    refuse("Mobile.bust", "No file");
    EXPECT_TRUE(shows("No file", ERROR_COLOR));
    EXPECT_FALSE(shows("Late"));
    EXPECT_EQ(callCount("Mobile.getUsers"), 3);
}

TEST_F(StayTest, TheHospitalsNoticeGoesByTheUserRecordsClock) {
    signIn({{"hospitalized", NOW + 99'999}});
    openOwn("HOSPITAL");
    EXPECT_EQ(lastCall("Mobile.getUsers").arguments, Value::list({SESSION, "hospitalized", "all", 1}));
    // This reply has a clock but no user record, and the notice stays hidden; the jail's notice,
    // in contrast, uses its list's clock.
    answerList("getHospitalized", {{"page", 1}, {"totalPages", 2}});
    EXPECT_FALSE(shows("You will get out"));

    tap("2");
    answerList("getHospitalized", {{"user", userRecord({{"hospitalized", NOW + 99'999}})}});
    // 99,999 seconds are 1 day, 3 hours, 46 minutes and 39 seconds; what follows the hours is
    // dropped.
    EXPECT_TRUE(shows("You will get out of the hospital in\\n1 day 3 hours."));
}

TEST_F(ActionsTest, ACourseUnderWayBlocksTheOthers) {
    signIn();
    open("btnMe", "EDUCATION");
    // The costs lie on either side of the switch to the short form: $999,999 is written out,
    // 1,000,000 becomes "$1mil". The helper uses the id as the course's length, which gives one
    // "day" and two "days".
    answer("Mobile.getCourses", {{"courses", Value::list({course(2, "Law", 1'000'000), course(1, "Sums", 999'999)})}});
    EXPECT_TRUE(showsInOrder({"Sums", "$999,999", "day\n", "   IQ: 1,500", "Law", "$1mil", "days\n"}));

    tap("ENROLL", 1);
    EXPECT_TRUE(shows("Enrolling in Law..."));
    const Value courses =
        Value::list({course(1, "Sums", 1, "soon", 1), course(2, "Law", 2, "2 days"), course(3, "Art", 3)});
    answer("Mobile.takeCourse", {{"msg", "Welcome"}, {"courses", courses}});
    dismissMessage();
    EXPECT_TRUE(shows("COMPLETED", 0x333333));
    EXPECT_TRUE(shows("2 days LEFT", 0xCC3300));
    EXPECT_TRUE(shows("BUSY", 0x777777));
    // The reward line has its own colour for each state: completed, under way and busy, in this
    // order.
    for (const Color rewardColor : {0x333333, 0x40AF52, 0x777777})
        EXPECT_TRUE(shows("IQ: 1,500", rewardColor));
    EXPECT_FALSE(shows("ENROLL"));
}

// A requirement counts as met only when the player's stat is above it: strength 10 passes 9, while
// iq 10 does not pass 10 and gets the other colour.
TEST_F(ActionsTest, TheLadderMarksTheOwnJobAndTheRequirementsNotYetExceeded) {
    signIn({{"career", 4}, {"job", 2}, {"strength", 10}, {"iq", 10}});
    open("btnMe", "JOBS");
    EXPECT_EQ(lastCall("Mobile.getJobs").arguments, Value::list({4}));
    const Value boss = Value::record({{"id", 3}, {"name", "Boss"}, {"pay", 2'500'000}, {"iq_required", 10}});
    // The id is the text "2" while the user's job is the number 2; the two must still match for
    // the row to be marked as the player's own.
    const Value usher = Value::record({{"id", "2"}, {"name", "usher"}, {"pay", 1200}, {"strength_required", 9}});
    answer("Mobile.getJobs", {{"jobs", Value::list({boss, usher})}});
    EXPECT_TRUE(showsInOrder({"You are currently an usher. You receive $1,200 each day at 5pm!", "usher", "$2.5mil"}));
    EXPECT_TRUE(shows("usher", 0x44C229));
    EXPECT_TRUE(shows("STR: 9", 0xBBBBBB));
    EXPECT_TRUE(shows("     IQ: 10", 0xAC5557));

    tap("Career");
    const Value careers = Value::list({Value::record({{"id", 4}, {"pay", 9}}), Value::record({{"id", 5}, {"pay", 1}})});
    answer("Mobile.getCareers", {{"careers", careers}});
    EXPECT_TRUE(showsInOrder({"NOW HIRING", "CURRENT CAREER"}));
    // The label only tells that a career is open; tapping it must not take a job.
    tap("NOW HIRING");
    EXPECT_EQ(callCount("Mobile.takeJob"), 0);
}

TEST_F(ActionsTest, OddListsLeaveEveryScreenUsable) {
    struct Tab {
        const char *button, *tab, *method, *replyName, *key;
    };
    const Tab tabs[] = {
        {"btnActions", "CRIMES", "Mobile.getCrimes", "getCrimes", "crimes"},
        {"btnActions", "GYM", "Mobile.getGymItems", "getGymItems", "items"},
        {"btnPlaces", "TRAVEL", "Mobile.getCities", "getCities", "cities"},
        {"btnPlaces", "JAIL", "Mobile.getUsers", "getJailed", "users"},
        {"btnPlaces", "HOSPITAL", "Mobile.getUsers", "getHospitalized", "users"},
        {"btnMe", "EDUCATION", "Mobile.getCourses", "getCourses", "courses"},
        {"btnMe", "JOBS", "Mobile.getJobs", "getJobs", "jobs"},
    };
    // One record gathers values of the wrong kind or far outside the range of an int. It is put in
    // the list twice, so the screens also meet a duplicate id.
    const Value wild = Value::record({{"id", -1e300}, {"name", Value::list({1})}, {"formula", "none"}});
    for (const char* key :
         {"brave", "money", "quantity", "level", "cost", "time", "iq", "pay", "jailed", "hospitalized"})
        wild.set(key, 1e300);

    signIn({{"career", 1}, {"energy", "lots"}, {"energy_max", nullptr}});
    for (const Tab& tab : tabs) {
        // Each tab gets text where a list belongs, then a list with null, a number and the wild
        // records. All rounds share one sign-in, so damage left by one tab would show in the next.
        for (const Value& list : {Value("none"), Value::list({nullptr, 7, wild, wild})}) {
            open(tab.button, tab.tab);
            answerAs(tab.method, tab.replyName, {{tab.key, list}, {"page", "x"}, {"totalPages", 1e18}});
            // Drawing matters as well, since extreme values may cause trouble only when the rows
            // are painted.
            display.frame();
            EXPECT_FALSE(app->isLoading()) << tab.tab;
        }
    }
}

} // namespace
} // namespace corvane
