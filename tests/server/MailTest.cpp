/*
 * Plays letters, shouts and events through the server's own calls, from two players who begin with
 * an empty mailbox. A call goes out by ask(), which demands success, or by refuses() or call()
 * where a refusal is expected; the lists in the replies are often compared as joined text. Time
 * stands still unless wait() moves it, so residents' answers, ages such as "5 minutes" and the
 * flood limit depend on where the waits stand. Conversations are kept per player: what one side
 * hides or opens leaves the other side's copy as it was.
 */
#include "platform/data/Text.h"
#include "server/ServerTest.h"
#include "server/core/Content.h"

namespace corvane::server {
namespace {

class MailTest : public ServerTest {
protected:
    static constexpr Id RESIDENT = 40;

    /// A player who has thrown the letters of welcome away.
    Account settle(const std::string& name) {
        Account account = signUp(name);
        // The false marks a conversation between players; gang mail is hidden with true. Tests
        // that count conversations or take the one at index 0 rely on the mailbox being emptied
        // here.
        for (const Value& conversation : conversations(account).items())
            ask(account, "hideMail", {conversation["threadid"], false});
        return account;
    }

    Value conversations(const Account& who) { return ask(who, "getMails", {1})["mail"]; }
    Value unread(const Account& who) { return ask(who, "getMails", {1}).user()["new_mail"]; }
    Value shouts(const Account& who, Id gang) { return ask(who, "getShouts", {gang})["shouts"]; }

    /// The "message" of every record, joined by commas.
    static std::string messages(const Value& records) {
        // A comma inside a message looks the same as the border between two, so shouts that may
        // hold commas are searched for a word instead of compared.
        const Value texts = Value::list();
        for (const Value& record : records.items())
            texts.push(record["message"]);
        return texts.toText();
    }

    // The residents who run a gang answer an application only after a while, so time must pass
    // before the player counts as a member.
    void joinGang(const Account& who, Id gang) {
        ask(who, "gangApply", {gang});
        wait(HOUR);
    }

    Account vito = settle("Vito");
    Account rosa = settle("Rosa");
};

TEST_F(MailTest, AConversationIsUnreadUntilItIsOpened) {
    ask(vito, "sendMail", {rosa.id, "one"});
    ask(vito, "sendMailToName", {" rOSA ", "two"});
    wait(5 * MINUTE);
    EXPECT_EQ(unread(vito), 0);
    EXPECT_EQ(unread(rosa), 2);
    EXPECT_EQ(conversations(vito).at(0)["sender"], true);
    const Value row = conversations(rosa).at(0);
    // Two unread letters make one row, which shows the newer text and the time since it was sent.
    EXPECT_EQ(Value::list({row["otherUser"]["name"], row["message"], row["date"], row["unread"], row["sender"]}),
              Value::list({"Vito", "two", "5 minutes", 2, false}));

    // Rosa's reply joins the same thread and is unread for Vito alone, so opening it clears her
    // two and leaves him one.
    ask(rosa, "sendMail", {vito.id, "three"});
    const Answer opened = ask(rosa, "viewMail", {row["threadid"], 1, 0});
    EXPECT_EQ(messages(opened["mail"]), "three,two,one");
    EXPECT_EQ(opened["mail"].at(0)["sender"]["name"], "Rosa");
    EXPECT_EQ(opened["thread"], row["threadid"]);
    EXPECT_EQ(opened.user()["new_mail"], 0);
    EXPECT_EQ(unread(vito), 1);
}

TEST_F(MailTest, NobodyReadsOrDeletesWhatIsAnothers) {
    const Account snoop = settle("Snoop");
    ask(vito, "sendMail", {rosa.id, "secret"});
    const Value thread = conversations(rosa).at(0)["threadid"];
    const Value event = ask(rosa, "getEvents", {1})["events"].at(0)["id"];
    const auto before = events(rosa.id);

    EXPECT_TRUE(refuses(snoop, "viewMail", {thread, 1, 0}));
    EXPECT_TRUE(refuses(snoop, "deleteEvent", {event}));
    // Hiding a foreign thread is no error, but it must not touch Rosa's copy.
    ask(snoop, "hideMail", {thread, false});
    ask(snoop, "deleteAllEvents");
    ask(vito, "hideMail", {conversations(vito).at(0)["threadid"], false});
    EXPECT_EQ(messages(conversations(vito)), "");
    EXPECT_EQ(messages(conversations(rosa)), "secret");
    EXPECT_EQ(events(rosa.id), before);
    EXPECT_TRUE(events(snoop.id).empty());
}

TEST_F(MailTest, ARefusedMailComesBackAndReachesNobody) {
    ask(rosa, "addUser", {"blocked", vito.id});
    for (const auto& [name, words] : {std::pair{"Nobody", "hello"}, {"Rosa", "hello"}, {"Vito", " \n"}}) {
        const Answer answer = call(vito, "Mobile.sendMailToName", {name, words});
        EXPECT_TRUE(answer.refused()) << name;
        EXPECT_EQ(Value::list({answer["recipient"], answer["msg"]}), Value::list({name, words}));
    }
    EXPECT_TRUE(refuses(vito, "sendMail", {rosa.id, "hello"}));
    EXPECT_EQ(conversations(vito).size() + conversations(rosa).size(), 0u);
}

TEST_F(MailTest, APagePastTheEndIsEmpty) {
    ask(vito, "deleteAllEvents");
    // Eleven letters to eleven players make eleven conversations. With ten to a page and the
    // newest first, page 1 holds 11 down to 2 and page 2 only "1".
    for (int index = 1; index <= 11; ++index) {
        ask(vito, "sendMail", {index, std::to_string(index)});
        game->transact([&](World& world) { world.addEvent(world.players.get(vito.id), std::to_string(index)); });
    }
    for (const auto& [method, key] : {std::pair{"getMails", "mail"}, {"getEvents", "events"}}) {
        const Answer last = ask(vito, method, {2});
        EXPECT_EQ(Value::list({last["total"], last["listings"], messages(last[key])}), Value::list({11, 10, "1"}));
        EXPECT_EQ(ask(vito, method, {3})[key].size(), 0u);
        // This number fits no integer type and has to give an empty page, just as page 3 does.
        EXPECT_EQ(ask(vito, method, {1e300})[key].size(), 0u);
    }
    EXPECT_EQ(ask(vito, "getEvents", {1}).user()["new_events"], 0);
}

TEST_F(MailTest, AResidentAnswersOnceAndALittleLater) {
    ask(vito, "sendMail", {RESIDENT, "Hello?"});
    ask(vito, "sendMail", {RESIDENT, "Anyone?"});
    EXPECT_EQ(messages(ask(vito, "viewMail", {RESIDENT, 1, 0})["mail"]), "Anyone?,Hello?");
    EXPECT_EQ(unread(vito), 0);
    wait(HOUR);
    EXPECT_EQ(unread(vito), 1);
    EXPECT_EQ(conversations(vito).at(0)["sender"], false);
}

TEST_F(MailTest, GangMailComesOnceAndIsAConversationOfItsOwn) {
    joinGang(vito, 1);
    const Value greeting = conversations(vito).at(0);
    EXPECT_EQ(greeting["gang_mail"], 1);
    ask(vito, "sendMail", {greeting["otherUser"]["id"], "Understood."});
    // The last argument picks gang mail. The total stays 1, as the private answer to the same
    // person is counted in another thread.
    EXPECT_EQ(ask(vito, "viewMail", {greeting["threadid"], 1, 1})["total"], 1);
    ask(vito, "hideMail", {greeting["threadid"], true});
    EXPECT_EQ(messages(conversations(vito)), "Understood.");
}

TEST_F(MailTest, TheFloodLimitHoldsForOnePlayerAndPasses) {
    for (const char* words : {"one", "two", "three"})
        EXPECT_EQ(ask(vito, "sendShout", {words, 0})["shouts"].at(0)["message"], words);
    const Answer flood = call(vito, "Mobile.sendShout", {" four", 0});
    EXPECT_TRUE(text::contains(flood.error(), "Flood"));
    EXPECT_EQ(flood["msg"], " four");
    EXPECT_TRUE(refuses(rosa, "sendShout", {" ", 0}));
    EXPECT_TRUE(refuses(rosa, "sendShout", {std::string(116, 'x'), 0}));
    // Rosa can shout while Vito is held back. The limit of 115 counts characters: these take 230
    // bytes in UTF-8 and still pass.
    ask(rosa, "sendShout", {text::encode(std::u32string(115, U'é')), 0});
    wait(30);
    ask(vito, "sendShout", {"four", 0});
}

TEST_F(MailTest, AGangsShoutboxIsForItsMembers) {
    joinGang(vito, 1);
    joinGang(rosa, 2);
    ask(vito, "sendShout", {"Midnight, at the docks.", 1});
    EXPECT_TRUE(refuses(rosa, "getShouts", {1}));
    EXPECT_TRUE(refuses(rosa, "sendShout", {"Boo.", 1}));
    EXPECT_FALSE(text::contains(messages(shouts(rosa, 0)) + messages(shouts(rosa, 2)), "Midnight"));
    EXPECT_TRUE(text::contains(messages(shouts(vito, 1)), "Midnight"));
    ask(vito, "gangQuit");
    EXPECT_TRUE(refuses(vito, "getShouts", {1}));
}

TEST_F(MailTest, ResidentsKeepTalkingWithoutBuryingAPlayersShout) {
    ask(vito, "sendShout", {"Anybody there?", 0});
    wait(30 * DAY);
    EXPECT_TRUE(text::contains(messages(shouts(rosa, 0)), "Anybody there?"));
    // There is one round per line of the talk, and a round in which nobody speaks shows up as an
    // unchanged newest id.
    for (const Value& line : content("mail")["streetTalk"].items()) {
        const Value newest = shouts(rosa, 0).at(0)["id"];
        wait(3 * MINUTE);
        EXPECT_NE(shouts(rosa, 0).at(0)["id"], newest) << line["from"].toText();
    }
    EXPECT_EQ(shouts(rosa, 0).size(), 30u);
}

} // namespace
} // namespace corvane::server
