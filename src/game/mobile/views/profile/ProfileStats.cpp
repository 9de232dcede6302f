/*
 * Lists a player's figures as rows stacked from top to bottom. updateData() removes the old rows
 * and then adds one row per figure, with gaps between the groups. addField() and addGap() share
 * _lastY, the place of the next row, so the order of the calls is the order on screen.
 * ProfileStatsUser uses the same helpers for the trained stats and their sum.
 */
#include "game/mobile/views/profile/ProfileStats.h"

#include "framework/utils/Utils.h"
#include "game/mobile/views/profile/CVStatField.h"

namespace corvane {
namespace {

constexpr Color ROW_COLORS[] = {0x444444, 0x333333};
// A row 26 high puts the next one 24 lower, so that neighbours overlap.
constexpr double ROW_OVERLAP = 2;
constexpr double GAP = 20;

std::string shortForm(const Value& number) {
    return Utils::formatShortNumber(number, 4, 2, 3);
}

std::string statusText(const Value& profile, bool isUser, double lastUpdated) {
    // The time left is added just for the player's own VIP status; other profiles and other
    // statuses keep the plain text.
    if (!isUser || profile["status"] != "VIP")
        return profile["status"].toText();
    // The premium_days field is used as an end time in seconds, not as a number of days.
    return "VIP (" + Utils::formatSeconds(profile["premium_days"].toNumber() - lastUpdated, 1) + ")";
}

} // namespace

void ProfileStatsGeneral::updateData(const Value& profile, bool isUser, double lastUpdated) {
    removeFields();
    addStanding(profile, isUser, lastUpdated);
    addRapSheet(profile);
}

void ProfileStatsGeneral::addStanding(const Value& profile, bool isUser, double lastUpdated) {
    addField("Level", profile["level"].toText());
    addField("Last Seen", profile["last_seen"].toText());
    addField("Life", shortForm(profile["health"]) + "/" + shortForm(profile["health_max"]));
    addField("Status", statusText(profile, isUser, lastUpdated));
    addField("Age", profile["created"].toText());
    addField("Money", "$" + shortForm(profile["cash"]));
    addField("Location", profile["city"].toText());
    addField("Gang", profile["gang"].toText());
    addField("Property", profile["residencename"].toText());
    addField("Gender", profile["gender"].toText());
    addField("Diamonds", shortForm(profile["diamonds"]));
}

void ProfileStatsGeneral::addRapSheet(const Value& profile) {
    addGap();
    addField("Attacks", shortForm(profile["attacks"]));
    addField("Attacks Won", shortForm(profile["attacks_won"]));
    addField("Defends", shortForm(profile["defenses"]));
    addField("Defends Won", shortForm(profile["defenses_won"]));
    addGap();
    addField("Crimes", shortForm(profile["crimes"]));
    addField("Crime Cash", shortForm(profile["crimes_cash"]));
    addField("Jailed", shortForm(profile["busted"]));
}

void ProfileStatsGeneral::removeFields() {
    removeAllChildren();
    // Without this reset the new rows would start below the place where the old ones ended.
    _lastY = 0;
}

void ProfileStatsGeneral::addField(std::string_view field, std::string_view value) {
    const auto row = create<CVStatField>();
    // The number of rows so far picks the colour, so it is read before addChild(). A gap adds no
    // child and leaves the alternation intact.
    row->init(field, value, ROW_COLORS[numChildren() % 2]);
    addChild(row)->setY(_lastY);
    _lastY += row->height() - ROW_OVERLAP;
}

void ProfileStatsGeneral::addGap() {
    _lastY += GAP;
}

void ProfileStatsUser::updateData(const Value& profile, bool /*isUser*/, double /*lastUpdated*/) {
    constexpr std::pair<std::string_view, std::string_view> STATS[] = {
        {"Strength", "strength"}, {"Speed", "speed"}, {"Defense", "defense"}, {"Labor", "labor"}, {"IQ", "iq"}};
    removeFields();
    addGap();
    double total = 0;
    for (const auto& [label, key] : STATS) {
        addField(label, shortForm(profile[key]));
        // The sum is built from the full values, not from the shortened texts, and loses its
        // fraction only at the end: 10.6 and 10.6 give 21, not 20.
        total += profile[key].toNumber();
    }
    addField("Total", shortForm(wholePart(total)));
}

} // namespace corvane
