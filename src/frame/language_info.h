#pragma once

#include <string>

namespace frame::Language {

// Names one of the game's languages ("English", "French", "ChineseSimplified"...). Two descriptors
// are equal when their names are.
class LanguageInfo {
public:
    static const LanguageInfo English;

    LanguageInfo() = default;
    explicit LanguageInfo(std::string name) : Name(std::move(name)) {}
    virtual ~LanguageInfo() = default;
    LanguageInfo(const LanguageInfo&) = default;
    LanguageInfo& operator=(const LanguageInfo&) = default;

    virtual bool Equals(const LanguageInfo& other) const { return Name == other.Name; }
    bool operator==(const LanguageInfo& other) const { return Equals(other); }

    std::string Name;
};

inline const LanguageInfo LanguageInfo::English{"English"};

} // namespace frame::Language
