/*
 * Keeps passwords in the user's keyring through libsecret's blocking calls. Reading, storing and
 * erasing all find an item by the same pair of attributes, the writable folder and the name, so
 * that path must be set before the first call and stay the same for an item to be found again.
 * Failure is judged by the GError alone, which succeeded logs and frees.
 */
#include "host/Keyring.h"

#include <libsecret/secret.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace host::keyring {
namespace {

const SecretSchema& schema() {
    // Lookups match the schema's name as well as the attributes, so renaming either loses sight of
    // the passwords already stored.
    static const SecretSchema passwords{
        .name = "org.ironbloom.Password",
        .flags = SECRET_SCHEMA_NONE,
        .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
    };
    return passwords;
}

/// Takes the error, and says what it was.
bool succeeded(GError* error, std::string_view doing) {
    if (!error) return true;
    engine::log("The keyring could not {}: {}", doing, error->message);
    g_error_free(error);
    return false;
}

std::string folder() {
    return engine::files::writablePath();
}

}  // namespace

bool isAvailable() {
    // The first call does the asking and later ones reuse its answer, even if that was no.
    static const bool available = [] {
        GError* error = nullptr;
        SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
        if (error) g_error_free(error);
        if (!service) return false;
        // The bus may know the name without anyone owning it.
        GDBusProxy* proxy = G_DBUS_PROXY(service);
        gchar* owner = g_dbus_proxy_get_name_owner(proxy);
        const bool answers = owner != nullptr;
        g_free(owner);
        g_object_unref(service);
        return answers;
    }();
    return available;
}

std::optional<std::string> get(std::string_view name) {
    GError* error = nullptr;
    // A view need not end in a null character, which the C call relies on. The null pointer after
    // the last attribute ends the argument list.
    const std::string key(name);
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&schema(), nullptr, &error, "folder", folder().c_str(), "name", key.c_str(),
                                    nullptr),
        secret_password_free);
    if (!succeeded(error, "read a password")) return std::nullopt;
    // Null without an error means that nothing is stored; an empty password therefore reads the
    // same as none.
    return secret ? std::string(secret.get()) : std::string();
}

bool set(std::string_view name, std::string_view secret) {
    GError* error = nullptr;
    const std::string key(name), value(secret);
    const std::string label = "Ironbloom password (" + folder() + ")";
    // Storing under attributes already in use replaces that item.
    secret_password_store_sync(&schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &error,
                               "folder", folder().c_str(), "name", key.c_str(), nullptr);
    return succeeded(error, "keep a password");
}

bool erase(std::string_view name) {
    GError* error = nullptr;
    const std::string key(name);
    secret_password_clear_sync(&schema(), nullptr, &error, "folder", folder().c_str(), "name", key.c_str(), nullptr);
    // Clearing reports no error when nothing matched, so erasing a name that was never stored
    // succeeds.
    return succeeded(error, "forget a password");
}

}  // namespace host::keyring
