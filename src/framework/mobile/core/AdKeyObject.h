#pragma once

#include <map>
#include <string>
#include <string_view>

namespace corvane {

/// Advertising keys by name.
class AdKeyObject {
public:
    static constexpr std::string_view KEY_MDOTM = "mdotm";
    static constexpr std::string_view KEY_ADFONIC = "adfonic";
    static constexpr std::string_view KEY_VDOPIA = "vdopia";
    static constexpr std::string_view KEY_SMAATO = "smaato";
    static constexpr std::string_view KEY_INMOBI = "inmobi";
    static constexpr std::string_view KEY_MOJIVA = "mojiva";
    static constexpr std::string_view KEY_MILLENIAL = "millenial";

    void addKey(std::string_view name, std::string value) { _keys[std::string(name)] = std::move(value); }

    /// "N/A" for a key that is missing or empty.
    std::string getKey(std::string_view name) const {
        const auto found = _keys.find(name);
        return found == _keys.end() || found->second.empty() ? "N/A" : found->second;
    }

private:
    std::map<std::string, std::string, std::less<>> _keys;
};

} // namespace corvane
