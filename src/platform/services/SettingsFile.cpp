/*
 * Reads INI text line by line over the default settings. A table ties each section and key to the
 * string it sets and the check its value must pass, and a name that is not in the table is an
 * error. Complaints travel up as std::runtime_error, gaining the key and then the source and line
 * number on the way; the first one ends the reading.
 */
#include "platform/services/SettingsFile.h"

#include "platform/data/Text.h"
#include "platform/services/Url.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace corvane {
namespace {

constexpr std::size_t MAX_FILE_SIZE = 1 << 20;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

void require(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

// An empty value passes, which lets host() accept a store that is left unset.
bool consistsOf(std::string_view value, std::string_view characters) {
    return value.find_first_not_of(characters) == value.npos;
}

// Each of these returns the value to keep. None repeats it in its complaint, since it may be a secret.

std::string anything(std::string_view value) {
    return std::string(value);
}

std::string something(std::string_view value) {
    require(!value.empty(), "must not be empty");
    return std::string(value);
}

// An empty value skips the check. Any other may come back shorter than it was written, without its
// closing slashes.
std::string serverAddress(std::string_view value) {
    return value.empty() ? std::string() : checkedServerAddress(value);
}

std::string webAddress(std::string_view value) {
    require(value.empty() || url::isWebAddress(value), "must be an http or https address");
    return std::string(value);
}

std::string host(std::string_view value) {
    // Lower-cased for the test only; the value keeps its own case.
    require(consistsOf(text::toLower(value), "abcdefghijklmnopqrstuvwxyz0123456789.-:"),
            "must be a host's name, without a scheme or a path");
    return std::string(value);
}

std::string version(std::string_view value) {
    // The added dots turn a stray dot at either end, or an empty value, into a double one: "1."
    // becomes ".1.." and is refused, while "1.1.4" becomes ".1.1.4." and passes.
    require(consistsOf(value, "0123456789.") && !text::contains("." + std::string(value) + ".", ".."),
            "must be a version such as 1.1.4");
    return std::string(value);
}

struct Field {
    std::string_view section;
    std::string_view key;
    // Points into the Settings given to fieldsOf(), which must stay in place for as long as the
    // table is used.
    std::string* target;
    std::string (*check)(std::string_view) = anything;
};

// A row here is all the reader needs to accept a setting, and a section exists once a row names
// it.
std::vector<Field> fieldsOf(Settings& settings) {
    return {
        {"server", "address", &settings.serverAddress, serverAddress},
        {"server", "probe_address", &settings.probeAddress, webAddress},
        {"pass_phrases", "login", &settings.loginPassPhrase, something},
        {"pass_phrases", "avatar", &settings.avatarPassPhrase, something},
        {"pass_phrases", "block", &settings.blockPassPhrase, something},
        {"analytics", "key", &settings.analyticsKey},
        {"attribution", "advertiser_id", &settings.attributionId},
        {"attribution", "key", &settings.attributionKey},
        {"store", "host", &settings.storeHost, host},
        {"store", "package_id", &settings.packageId, something},
        {"facebook", "app_id", &settings.facebookAppId},
        {"facebook", "profile_id", &settings.facebookProfile.id},
        {"facebook", "profile_name", &settings.facebookProfile.name},
        {"facebook", "profile_gender", &settings.facebookProfile.gender},
        {"facebook", "profile_email", &settings.facebookProfile.email},
        {"local_server", "minimum_version", &settings.localMinimumVersion, version},
        {"local_server", "current_version", &settings.localCurrentVersion, version},
    };
}

/// Runs `step`, and puts `context` in front of its complaint.
template <class Step>
void explained(const std::string& context, Step step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(context + " " + error.what());
    }
}

class IniReader {
public:
    void readLine(const std::string& line) {
        // Lines arrive trimmed, so an indented # still starts a comment. One that follows a value
        // is part of that value.
        if (line.empty() || line.starts_with('#') || line.starts_with(';'))
            return;
        if (line.starts_with('[') && line.ends_with(']'))
            return enterSection(text::trim(line.substr(1, line.size() - 2)));
        // The first = divides the line, so a value may hold others: "key = a=b" gives "a=b".
        const std::size_t equals = line.find('=');
        require(equals != line.npos, "expected [section] or key = value");
        assign(text::trim(line.substr(0, equals)), text::trim(line.substr(equals + 1)));
    }

    const Settings& settings() const { return _settings; }

private:
    void enterSection(std::string name) {
        _section = std::move(name);
        for (const Field& field : _fields)
            if (field.section == _section)
                return;
        throw std::runtime_error("unknown section [" + _section + "]");
    }

    // A key given twice is no error: the later value wins.
    void assign(const std::string& key, const std::string& value) {
        require(!_section.empty(), key + " stands before any [section]");
        for (const Field& field : _fields)
            if (field.section == _section && field.key == key)
                return explained(key, [&] { *field.target = field.check(value); });
        throw std::runtime_error("unknown setting " + key + " in [" + _section + "]");
    }

    // Must stand before _fields, whose initialiser takes pointers into it. In a copied reader
    // those pointers would still lead to the first one's settings.
    Settings _settings;
    const std::vector<Field> _fields = fieldsOf(_settings);
    std::string _section;
};

} // namespace

Settings parseSettings(std::string_view ini, std::string_view source) {
    // Left in, the mark would hide a [section] heading on the first line.
    if (ini.starts_with(BYTE_ORDER_MARK))
        ini.remove_prefix(BYTE_ORDER_MARK.size());
    IniReader reader;
    for (int number = 1; !ini.empty(); ++number) {
        const std::string_view line = ini.substr(0, ini.find('\n'));
        explained(std::string(source) + ":" + std::to_string(number) + ":", [&] { reader.readLine(text::trim(line)); });
        // A last line without a newline has nothing after it to skip: for "a=1" this removes 3
        // characters, not 4, which would run past the end.
        ini.remove_prefix(std::min(line.size() + 1, ini.size()));
    }
    return reader.settings();
}

Settings readSettingsFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string ini;
    // Reads at most one byte beyond the limit. A file that is too large thus stops short of its
    // end, and one that did not open never reaches it, so both fail the eof() test below.
    for (char byte = 0; ini.size() <= MAX_FILE_SIZE && file.get(byte);)
        ini += byte;
    require(file.eof() && !file.bad(), "cannot read the settings file " + path);
    return parseSettings(ini, path);
}

std::string checkedServerAddress(std::string_view address) {
    require(url::isConfidential(address), "must be an https address, or an http one on this machine");
    require(address.find_first_of("?#@") == address.npos, "must have no user name, query or fragment");
    return std::string(address.substr(0, address.find_last_not_of('/') + 1));
}

} // namespace corvane
