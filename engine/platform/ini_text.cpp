#include "engine/platform/ini_text.hpp"

#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace engine {

// Keys and sections match exactly, case included: "Level" and "level" differ.
struct IniText::Entries {
    CSimpleIniCaseA ini;
};

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Control bytes other than tab and line ends mean the file is not an ini file at
// all, and parsing it anyway would read nonsense as settings.
bool looksLikeText(std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool control = byte < 0x20 || byte == 0x7F;
        if (control && c != '\t' && c != '\n' && c != '\r') return false;
    }
    return true;
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// Sign, digits, then optionally a point and more digits: nothing else gets to
// from_chars, which would also take "inf", "nan" and exponents.
bool isPlainDecimal(std::string_view text) {
    std::size_t at = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    const std::size_t wholeEnd = skipDigits(text, at);
    if (wholeEnd == at) return false;
    if (wholeEnd == text.size()) return true;
    if (text[wholeEnd] != '.') return false;
    const std::size_t fractionEnd = skipDigits(text, wholeEnd + 1);
    return fractionEnd > wholeEnd + 1 && fractionEnd == text.size();
}

std::optional<double> parsePlainDecimal(std::string_view text) {
    text = trimBlanks(text);
    if (!isPlainDecimal(text)) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// SimpleIni would store such text but read back something else: a line break
// starts a new entry, the forbidden characters end a name early, and blanks at
// either end are trimmed on reading.
bool readsBackAsWritten(std::string_view text, std::string_view forbidden) {
    if (text.find_first_of(forbidden) != std::string_view::npos) return false;
    if (text.find_first_of("\r\n") != std::string_view::npos) return false;
    return text.empty() || (!isBlank(text.front()) && !isBlank(text.back()));
}

void requireReadsBack(std::string_view section, std::string_view key, std::string_view value) {
    // A key starting with ';' or '#' would be read as a comment, with '[' as a section.
    const bool keyFits = !key.empty() && key.find_first_of(";#[") != 0 &&
                         readsBackAsWritten(key, "=");
    if (!keyFits || !readsBackAsWritten(section, "]") || !readsBackAsWritten(value, ""))
        throw std::invalid_argument("ini entry would not read back as written");
}

}  // namespace

IniText::IniText() : entries_(std::make_unique<Entries>()) {}

IniText::IniText(IniText&&) noexcept = default;
IniText& IniText::operator=(IniText&&) noexcept = default;
IniText::~IniText() = default;

IniText IniText::parse(const SaveFolder::Contents& contents) {
    IniText parsed;
    const bool trusted = contents.status != SaveFolder::ReadStatus::Unreadable &&
                         looksLikeText(contents.bytes) &&
                         parsed.entries_->ini.LoadData(contents.bytes) >= 0;
    if (!trusted) {
        parsed.entries_->ini.Reset();
        parsed.unreadable_ = true;
    }
    return parsed;
}

double IniText::readReal(std::string_view section, std::string_view key, double dflt) const {
    const char* text = entries_->ini.GetValue(std::string(section).c_str(),
                                              std::string(key).c_str(), nullptr);
    if (text == nullptr) return dflt;
    return parsePlainDecimal(text).value_or(dflt);
}

std::string IniText::readText(std::string_view section, std::string_view key,
                              std::string_view dflt) const {
    const char* text = entries_->ini.GetValue(std::string(section).c_str(),
                                              std::string(key).c_str(), nullptr);
    return text == nullptr ? std::string(dflt) : std::string(text);
}

std::vector<std::string> IniText::keys(std::string_view section) const {
    CSimpleIniCaseA::TNamesDepend names;
    entries_->ini.GetAllKeys(std::string(section).c_str(), names);
    names.sort(CSimpleIniCaseA::Entry::LoadOrder());
    std::vector<std::string> result;
    result.reserve(names.size());
    for (const auto& name : names) result.emplace_back(name.pItem);
    return result;
}

void IniText::writeNumber(std::string_view section, std::string_view key, std::int64_t value) {
    // Integer text, never a double's: the file keeps "41", not "41.0" or "4.1e1".
    writeText(section, key, std::to_string(value));
}

void IniText::writeText(std::string_view section, std::string_view key, std::string_view value) {
    requireReadsBack(section, key, value);
    entries_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(),
                           std::string(value).c_str());
    changed_ = true;
}

std::optional<std::string> IniText::text() const {
    if (unreadable_) return std::nullopt;
    std::string whole;
    if (entries_->ini.Save(whole) < 0) return std::nullopt;
    return whole;
}

}  // namespace engine
