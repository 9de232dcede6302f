/*
 * Tests the editor that builds a player's portrait. load() fetches the pieces on offer and the
 * saved preset, a test changes that data layer by layer with entry(), and save() sends it back
 * under the player's sealed id; the portraits in the reply are then drawn and compared. These
 * calls carry the session in the header and not among the arguments, so they go through send()
 * instead of call(). The last tests go round the editor and check the residents' looks and the
 * picture paths themselves.
 */
#include "platform/data/Credential.h"
#include "platform/qt/raster/SvgRasteriser.h"
#include "server/ServerTest.h"
#include "server/core/Content.h"
#include "server/core/PlayerRecords.h"
#include "server/surgeon/Look.h"

#include <algorithm>
#include <set>

namespace corvane::server {
namespace {

constexpr char FACE[] = "1";
constexpr char HAIR[] = "2";
constexpr char HAT[] = "9";
constexpr char EXTRAS[] = "11";
constexpr char BODY[] = "13";

// The id of a file is its element's id times 100 plus a number for the colour: 10306 is colour 6
// of element 103.
Value entry(const std::vector<Id>& files, const Value& offset = 0) {
    const Value elements = Value::list();
    for (const Id file : files)
        elements.push(Value::record({{"id", file / 100}, {"fileid", file}}));
    return Value::record({{"ypos", offset}, {"elements", elements}});
}

class SurgeonTest : public ServerTest {
protected:
    Answer load(const Account& account) { return send("Surgeon.loadSurgeon", {account.id}, account.session); }
    // Each call decodes a new reply, so the caller can change the result without touching what the
    // server keeps or what another call returned.
    Value savedData(const Account& account) { return load(account)["presets"].at(0)["data"]; }

    Value sealedId(Id id) const {
        return credential::encrypt(std::to_string(id), options.settings.avatarPassPhrase, 0);
    }
    Answer save(const Account& account, const Value& data) {
        const Value preset = load(account)["presets"].at(0)["id"];
        return send("Surgeon.saveAvatar", {sealedId(account.id), preset, data}, account.session);
    }

    // std::size counts the terminating zero of BASE_URL, hence the 1. value() throws if there is
    // no picture at the address, which fails the test.
    Drawing drawingAt(const Value& url) { return game->drawing(url.toText().substr(std::size(BASE_URL) - 1)).value(); }
    std::string pngAt(const Value& url) { return SvgRasteriser().toPng(drawingAt(url)); }

    Account vito = signUp("Vito");
    Account vera = signUp("Vera", "F");
};

TEST_F(SurgeonTest, ASaveIsKeptAndGivesThePortraitANewAddress) {
    const Answer before = load(vito);
    EXPECT_EQ(before.name(), "loadSurgeon");
    EXPECT_EQ(before["presets"].at(0)["is_active"], 1);
    const std::string oldPortrait = pngAt(before.user()["avatarMedium"]);

    const Value data = savedData(vito);
    data.set(FACE, entry({10306}));
    data.set(HAT, entry({90102}, -15));
    data.set(EXTRAS, entry({110100, 110400, 110701}));
    const Answer saved = save(vito, data);

    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_TRUE(saved["msg"].truthy());
    for (const char* size : {"avatarSmall", "avatarMedium", "avatarLarge"})
        EXPECT_NE(saved.user()[size], before.user()[size]);
    EXPECT_NE(pngAt(saved.user()["avatarMedium"]), oldPortrait);
    // The hat is the last layer drawn. Its offset of -15 is scaled with the picture: -15 * 368 /
    // 300 = -18.4.
    EXPECT_DOUBLE_EQ(drawingAt(saved.user()["avatarLarge"]).layers.back().y, -15 * 368.0 / 300);
    data.set(BODY, entry({130106})); // The body takes the face's skin, whatever the client said.
    EXPECT_EQ(savedData(vito), data);
    EXPECT_EQ(load(vito)["elements"][FACE].at(0)["files"].at(0)["id"], 10106) << "other faces come in the same skin";
}

TEST_F(SurgeonTest, OnlyTheOwnerOfTheSessionIsServed) {
    const Value data = savedData(vera);
    EXPECT_EQ(send("Surgeon.loadSurgeon", {vera.id}).error(), "Invalid session key");
    EXPECT_EQ(send("Surgeon.saveAvatar", {sealedId(vera.id), vera.id, data}, "forged").error(), "Invalid session key");
    // Vera's session is genuine from here on, but one thing in each call does not fit it: the
    // player loaded, the sealed id or the preset. The fourth call sends her own id without sealing
    // it.
    EXPECT_TRUE(send("Surgeon.loadSurgeon", {vito.id}, vera.session).refused());
    EXPECT_TRUE(send("Surgeon.saveAvatar", {sealedId(vito.id), vera.id, data}, vera.session).refused());
    EXPECT_TRUE(send("Surgeon.saveAvatar", {sealedId(vera.id), vito.id, data}, vera.session).refused());
    EXPECT_TRUE(send("Surgeon.saveAvatar", {vera.id, vera.id, data}, vera.session).refused());
    EXPECT_TRUE(save(vera, data).ok());
}

TEST_F(SurgeonTest, ALookThatTheEditorCannotMakeIsRefused) {
    const Value mismatched = entry({20100});
    // File 20100 belongs to element 201, so claiming 202 makes the pair contradict itself. The
    // change reaches into mismatched because copies of a Value share their contents.
    mismatched["elements"].at(0).set("id", 202);
    const std::tuple<const char*, const char*, Value> cases[] = {
        {"unknown element", HAIR, entry({29900})},
        {"unknown colour", HAIR, entry({20150})},
        {"file of another element", HAIR, mismatched},
        {"element of another layer", HAIR, entry({90100})},
        {"drawn for women", HAIR, entry({20900})},
        {"unknown layer", "77", entry({})},
        {"unknown dependent element", BODY, entry({139900})},
        {"no face", FACE, entry({})},
        {"two hats", HAT, entry({90100, 90200})},
        {"four extras", EXTRAS, entry({110100, 110200, 110400, 110500})},
        {"one extra twice", EXTRAS, entry({110700, 110701})},
        {"offset too large", HAT, entry({90100}, 21)},
        {"offset no number", HAT, entry({90100}, "low")},
    };
    const Answer before = load(vito);
    for (const auto& [what, layer, sent] : cases) {
        // Fresh data for each case leaves the one altered layer as the reason for the refusal.
        const Value data = savedData(vito);
        data.set(layer, sent);
        EXPECT_TRUE(save(vito, data).refused()) << what;
    }
    EXPECT_TRUE(save(vito, "handsome").refused());
    // None of the refused saves may have stored a part of its data or given the portrait a new
    // address.
    EXPECT_EQ(load(vito)["presets"], before["presets"]);
    EXPECT_EQ(load(vito).user()["avatarLarge"], before.user()["avatarLarge"]);
}

TEST_F(SurgeonTest, EverythingOnOfferCanBeDrawnAndWhatItLinksToIsOfferedToo) {
    for (const Account& account : {vito, vera}) {
        // 0 is in the set from the start, so that a piece whose linked_file is 0 passes the check
        // at the end.
        std::set<Id> files{0};
        std::set<Id> linked;
        for (const Value& elements : load(account)["elements"].items()) {
            for (const Value& element : elements.items()) {
                EXPECT_FALSE(pngAt(element["files"].at(0)["filename"]).empty());
                EXPECT_TRUE(!element["thumbnail"].truthy() || hasPicture(element["thumbnail"].toText()));
                for (const Value& file : element["files"].items()) {
                    EXPECT_TRUE(files.insert(file["id"].toInt64()).second);
                    EXPECT_EQ(file["linked_element"], element["tied_to"]);
                    linked.insert(file["linked_file"].toInt64());
                }
            }
        }
        // A link may name a file that is listed later, so the sets are compared once all layers
        // are read. includes() needs both ranges sorted, as a std::set is.
        EXPECT_TRUE(std::ranges::includes(files, linked));
    }
}

TEST_F(SurgeonTest, EveryResidentHasAWholeLookOfTheirOwn) {
    std::set<std::vector<Id>> looks;
    Value::List portraits;
    game->transact([&](World& world) {
        for (const Id id : world.db.integers("SELECT id FROM players WHERE resident")) {
            const Player& resident = world.players.get(id);
            EXPECT_NO_THROW(readPresetData(presetData(firstLook(resident)), resident.gender)) << resident.name;
            looks.insert(world.db.integers("SELECT file FROM preset_pieces WHERE player = ?", id));
            portraits.push_back(playerRow(world, resident)["avatarMedium"]);
        }
    });
    // Two residents with the same pieces would share one entry in the set and make it smaller than
    // the list of residents.
    EXPECT_EQ(looks.size(), content("residents")["residents"].size());
    for (const Value& url : portraits)
        EXPECT_TRUE(hasPicture(url.toText())) << url.toText();
}

TEST_F(SurgeonTest, PicturesThatDoNotExistAreNotFound) {
    for (const char* path : {"portraits/1/2/large", "portraits/1/0/large", "portraits/1/1/huge",
                             "portraits/9999/1/large", "portraits/1", "portraits/", "pieces/10199", "pieces/-10100",
                             "pieces/../avatar", "thumbnails/X/10100", "thumbnails/M/130100", "thumbnails/M"})
        EXPECT_FALSE(hasPicture("/images/avatar/" + std::string(path) + ".png")) << path;
    // The same prefix and ending lead to a picture here, so the paths above fail because of their
    // middle part.
    EXPECT_TRUE(hasPicture("/images/avatar/portraits/1/1/large.png"));
}

} // namespace
} // namespace corvane::server
