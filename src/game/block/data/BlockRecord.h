#pragma once

#include "platform/data/Value.h"

#include <string>
#include <vector>

namespace corvane {

/// So much of one resource, or of cash.
struct Cost {
    std::string name; ///< One of the cost names of BlockRecord.
    double amount = 0;
};

/// What plans and buildings have in common. The fields bear the server's keys, and a number that it left out is NaN.
struct BlockRecord {
    static constexpr std::string_view NAME_CASH = "cash";
    static constexpr std::string_view NAME_BRICKS = "bricks";
    static constexpr std::string_view NAME_GLASS = "glass";
    static constexpr std::string_view NAME_LUMBER = "lumber";
    static constexpr std::string_view NAME_STEEL = "steel";

    explicit BlockRecord(Value record) : data(std::move(record)) {}

    std::string imageURL() const;
    bool hasResource() const { return resource > 0; }
    /// "Reduces jail time by 15%"; empty for one that changes no statistic.
    std::string statText() const;

    Value data; ///< As it was received.
    double id = number("id");
    std::string name = data["name"].toText();
    std::string image = data["image"].toText();
    double width = number("width");   ///< In cells along x.
    double height = number("height"); ///< In cells along y.

    double build_cash = number("build_cash");
    double build_bricks = number("build_bricks");
    double build_glass = number("build_glass");
    double build_lumber = number("build_lumber");
    double build_steel = number("build_steel");

    double resource = number("resource");
    double resource_capacity = number("resource_capacity");
    double resource_interval = number("resource_interval"); ///< In minutes.
    double resource_quantity = number("resource_quantity");
    std::string modifies_stat = data["modifies_stat"].toText();
    double stat_value = number("stat_value"); ///< A percentage; 100 changes nothing.

    double available = number("available");
    double building_limit = number("building_limit");
    double generates_loot = number("generates_loot");
    double generates_resource = number("generates_resource");
    double num_levels = number("num_levels");

protected:
    double number(std::string_view key) const { return data[key].toNumber(); }
    /// Those above 0, in the order in which every screen lists them.
    static std::vector<Cost> costsOf(double cash, double bricks, double glass, double lumber, double steel);
};

} // namespace corvane
