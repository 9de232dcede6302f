/*
 * Plays scripts of taps and expected texts against the player and gang screens, after bending what
 * the server will say. A test first arms network() with a rewritten, refused or delayed reply,
 * then calls play(), whose taps cause the request that meets it. The arming has to come first,
 * since it applies to the next call of that method. The two tests at the top need no running game
 * and check the roster and the tag remover directly.
 */
#include "game/mobile/data/GangRoster.h"
#include "game/mobile/views/profile/GangDescriptionClip.h"
#include "platform/data/Json.h"
#include "support/DriverTest.h"

namespace corvane {
namespace {

TEST(GangRosterTest, OfficersComeFirstAndOnlyThoseWhoAreThereCount) {
    // The null post and the stray number 7 are not people, so Zed and the three named members make
    // a count of 4. Zed would be last by name and comes first only through his rank.
    const GangRoster roster(parseJson(R"({"members": {"president": {"name": "Zed"}, "vicepresident": null,
        "members": [{"name": "carl"}, {"name": "Alice"}, 7, {"name": "bob"}]}})"));
    std::string names;
    for (const Value& member : roster.byRankAndName())
        names += member["name"].toText() + " ";
    EXPECT_EQ(names, "Zed Alice bob carl ");
    EXPECT_EQ(roster.count(), 4);
}

TEST(GangDescriptionTest, DropsTagsAndKeepsWhatOnlyLooksLikeOne) {
    // In the third pair a remover that cut from the first "<" to the next ">" would swallow "2 "
    // as well. In the fourth only the inner "<b>" goes, which leaves "<>". The last pair shows
    // that a tag may span a line break and that an unclosed "<" stays.
    for (const auto& [sent, shown] : {std::pair{"a <b>bold</b> word", "a bold word"},
                                      {"1 < 2", "1 < 2"},
                                      {"1 < 2 <i>x</i>", "1 < 2 x"},
                                      {"<<b>>", "<>"},
                                      {"<>", "<>"},
                                      {"<a\nb>c<", "c<"}})
        EXPECT_EQ(GangDescriptionClip::withoutTags(sent), shown);
}

// Each test starts signed up as Vincenzo on the players screen. A failed assertion in SetUp makes
// GoogleTest skip the test body, so the scripts can rely on that starting point.
class PlayersTest : public DriverTest {
protected:
    void SetUp() override { ASSERT_TRUE(play("@sign-up Vincenzo\ntap btnPlayers")); }

    /// The server's next reply to the method carries these params in place of its own, beside the user record.
    void answerNext(const std::string& method, const std::string& json) {
        // The callback runs later, when the reply passes through, so it keeps its own copy of the
        // JSON text. The caller's string may be gone by then.
        network().rewriteNext("Mobile." + method, [json](const Value& envelope) {
            const Value params = parseJson(json);
            // The user record is taken from the envelope before its params are replaced in the
            // next step. In the other order the server's record would already be lost.
            params.set("user", envelope["params"]["user"]);
            envelope.set("params", params);
        });
    }

    // Both scripts end with a line break so that further steps can be appended directly, as the
    // test of odd replies does.
    const std::string takeLead = "tap GANGS\ntap Invites\ntap ACCEPT\nkey back\n";
    const std::string openPipsProfile = "tap Search\ntap txtName\ntype PipSqueak\nkey enter\ntap portrait\n";
};

TEST_F(PlayersTest, AnOfficerBesideAnEmptyPostIsAlone) {
    ASSERT_TRUE(play(takeLead));
    // Vincenzo is the only person in this reply. If the null post were counted he would seem to
    // have company, and DELETE GANG is what a gang of one is expected to offer.
    answerNext("gangInfo", R"({"gang": {"members": {"president": {"name": "Vincenzo"}, "vicepresident": null}}})");
    EXPECT_TRUE(play("tap My gang\nexpect DELETE GANG"));
}

TEST_F(PlayersTest, AGangThatFailsToLoadSaysSoAndIsNotTheOneBefore) {
    // A gang that loads well comes first, so that there is something old to show by mistake. The
    // refusal is armed only afterwards, or it would hit this gang's request instead.
    ASSERT_TRUE(play("tap GANGS\ntap Listings\ntap The Calzone Family\nexpect APPLY TO JOIN GANG\nkey back"));
    network().refuseNext("Mobile.gangInfo", "They have gone to ground.");
    // The message alone would not prove the point. The two rejects check that neither the members
    // nor the APPLY button of the gang opened before are still on show.
    EXPECT_TRUE(play(R"(tap Ice Queens
                        wait 0.3
                        expect They have gone to ground.
                        tap MEMBERS
                        reject PRESIDENT
                        tap INFO
                        reject APPLY TO JOIN GANG)"));
}

TEST_F(PlayersTest, RefusalsAreFlashedOverTheProfileAndTheFight) {
    ASSERT_TRUE(play(openPipsProfile));
    network().refuseNext("Mobile.addUser", "No more friends for you.");
    // ADD FRIEND must still be there after the refusal, because the player was not added.
    EXPECT_TRUE(play("tap ADD FRIEND\nwait 0.3\nexpect No more friends for you.\nexpect ADD FRIEND"));
    network().refuseNext("Mobile.finalizeAttack", "Not a cent.");
    // LEAVE THEM proves that the fight screen is still open beneath the message and that the
    // player can go on from there.
    EXPECT_TRUE(play("tap ATTACK\ntap MUG CASH\nwait 0.3\nexpect Not a cent.\nexpect LEAVE THEM"));
}

TEST_F(PlayersTest, AMailSentFromAProfileIsToldOverIt) {
    ASSERT_TRUE(play(openPipsProfile));
    // ATTACK belongs to the profile, so finding it shows that the mail form has closed over the
    // right screen. The reject makes sure that the progress message went away with the reply.
    EXPECT_TRUE(play(R"(tap SEND MAIL
                        type Ciao
                        tap SEND
                        wait 0.3
                        expect Mail sent to PipSqueak.
                        expect ATTACK
                        reject Sending mail...)"));
}

TEST_F(PlayersTest, ALateReplyChangesOnlyThePlayerItIsAbout) {
    ASSERT_TRUE(play(openPipsProfile));
    // The script waits 21 and then 10, 31 together, so the reply held back for 30 arrives while
    // another player's profile is open. That profile must keep its ADD FRIEND, although the
    // message about PipSqueak still appears.
    network().delayNext("Mobile.addUser", 30);
    EXPECT_TRUE(play(R"(tap ADD FRIEND
                        wait 21
                        key back
                        tap Online
                        tap portrait#2
                        wait 10
                        expect Added PipSqueak
                        expect ADD FRIEND)"));
}

TEST_F(PlayersTest, TheOwnProfileCountsTimeFromTheLastUpdate) {
    network().rewriteNext("Mobile.loadProfile", [](const Value& envelope) {
        // The times are built on the server's own clock as sent in this reply, so the expected
        // texts do not depend on when the test runs.
        const double now = envelope["curtime"].toNumber();
        const Value params = envelope["params"];
        // Despite its name the field carries a moment in seconds. It lies 12 days and 5 hours
        // ahead, and the 5 hours are dropped in "12 days".
        params["user"].set("premium_days", now + (12 * 24 + 5) * 3600);
        // 7300 seconds are two hours and 100 seconds, shown as "2hr". The level of 1200 gets its
        // thousands separator.
        params["user"].set("buffs", Value::list({Value::record({{"level", 1200}, {"duration", now + 7300}})}));
        for (const auto& [key, value] : Value::Members{
                 {"hospitalized", now + 65 * 60}, {"jailed", now + 60}, {"cash", 2500000}, {"strength", 10.9}})
            params["profile"].set(key, value);
    });
    EXPECT_TRUE(play(R"(tap avatar
                        expect VIP (12 days)
                        expect Hospitalized: 1hr 5min
                        expect $2.5mil
                        expect 1,200
                        expect 2hr)"));
}

TEST_F(PlayersTest, OddRepliesLeaveEveryScreenUsable) {
    ASSERT_TRUE(play(takeLead));
    // The first reply has no fields at all. The second has the fields but fills them with wrong
    // types, a negative page, huge numbers and a maximum health of zero.
    for (const char* odd : {"{}", R"({"users": [1, null, []], "gangs": [2], "invites": {"a": 3}, "applications": "x",
                                      "page": -4, "totalPages": 1e300, "profile": [], "winner": {},
                                      "defender": {"health": 1e300, "health_max": 0},
                                      "gang": {"members": {"members": [{}], "president": 1}, "wars": [1], "events": [[]]}})"}) {
        // Both replies run through the same steps, so a failure has to name the one that caused
        // it.
        SCOPED_TRACE(odd);
        ASSERT_TRUE(play("tap USERS\n" + openPipsProfile + "wait 600"));
        // The profile was opened with genuine replies above. From here the next answer to each of
        // these methods is odd, and the two scripts below set off the requests.
        for (const char* method :
             {"attack", "getUsers", "loadProfile", "gangInfo", "gangGetPersonalInvites", "gangList"})
            answerNext(method, odd);
        // Neither reply names a usable winner, and the fight is then told as lost.
        EXPECT_TRUE(play("tap ATTACK\nexpect You lost the fight!\nkey back\ntap Online"));
        EXPECT_TRUE(play("tap avatar\nexpect Last Seen:\nkey back\ntap GANGS\ntap Invites\ntap Listings"));
        ASSERT_TRUE(play("tap My gang\ntap Listings"));
        // Armed again only after My gang and Listings have been opened, so that it meets the
        // request for Ice Queens. The last tap on My gang then gets a genuine reply and must show
        // LEAVE GANG as usual.
        answerNext("gangInfo", odd);
        EXPECT_TRUE(play("tap Ice Queens\ntap MEMBERS\ntap EVENTS\ntap btnClose\ntap My gang\nexpect LEAVE GANG"));
    }
}

} // namespace
} // namespace corvane
