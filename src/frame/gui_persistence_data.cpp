/*
 * Forwards typed reads and writes to the one preferences store of the running services. Text and
 * plain integers go straight to the store, while 64-bit numbers, dates and booleans pass through
 * the platform's encoding helpers. A value should be read with the getter that matches its setter,
 * because the stored form carries the encoding.
 */
#include "frame/gui_persistence_data.h"

#include "engine/core/log.h"
#include "platform/preference_encodings.h"
#include "platform/services_bundle.h"

namespace frame {
namespace {

// Looked up on each call, so no reference to the store is kept between calls.
platform::Preferences& store() {
    return platform::services().preferences;
}

} // namespace

void GUIPersistenceData::SetString(std::string_view key, std::string_view value) {
    store().setString(key, value);
}

std::string GUIPersistenceData::GetString(std::string_view key, std::string_view value) {
    return store().getString(key, value);
}

void GUIPersistenceData::SetInt(std::string_view key, int value) {
    store().setInt(key, value);
}

int GUIPersistenceData::GetInt(std::string_view key, int value) {
    return store().getInt(key, value);
}

void GUIPersistenceData::SetLong(std::string_view key, std::int64_t value) {
    platform::setLong(store(), key, value);
}

std::int64_t GUIPersistenceData::GetLong(std::string_view key, std::int64_t defaultValue) {
    return platform::getLong(store(), key, defaultValue);
}

void GUIPersistenceData::SetDate(std::string_view key, const platform::DateTime& value) {
    platform::setDate(store(), key, value);
}

platform::DateTime GUIPersistenceData::GetDate(std::string_view key, const platform::DateTime& defaultValue) {
    return platform::getDate(store(), key, defaultValue);
}

void GUIPersistenceData::SetBool(std::string_view key, bool v) {
    platform::setBool(store(), key, v);
}

// The fallback serves only an absent key: a stored 2 reads as false even when `v` is true.
bool GUIPersistenceData::GetBool(std::string_view key, bool v) {
    return platform::getBool(store(), key, v);
}

// Tells an absent key from a stored value that happens to equal a getter's fallback.
bool GUIPersistenceData::HasKey(std::string_view key) {
    return store().hasKey(key);
}

void GUIPersistenceData::DeleteKey(std::string_view key) {
    store().deleteKey(key);
}

void GUIPersistenceData::DeleteKeys(const std::vector<std::string>& keys) {
    for (auto& key : keys)
        store().deleteKey(key);
}

// Reaches beyond the caller's own keys: the stored "countryCode" goes too, so the country is
// looked up again.
void GUIPersistenceData::Clear() {
    store().deleteAll();
}

void GUIPersistenceData::Save() {
    // A failure is logged by the store and retried at the next commit.
    (void)store().save();
}

} // namespace frame
