#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "sandbox/Prelude.h"

namespace sandbox {

class Player;
class World;

/// A reply that reports failure with the given "backCode".
Json refuse(int backCode);
/// What a handler returns when its request gets no reply.
Json noReply();

/// The documents to which several features each add their members.
enum class Document {
    Role,            ///< The "data" of the web server's role reply.
    PersonalData,    ///< The replies "authorization" and "updateAllData".
    ChatRecord,      ///< The reply "worldChatRecord".
    DataAfterLogin,  ///< The reply "monsterAddData".
};

/// What the features have taught the sandbox. Each fills in its share in its `install` function:
///
///     registry.on(GameOperateType::RecUnionAward, [](Player& player, const Json&) -> Json {
///         if (std::exchange(player.state<Membership>().rewarded, true)) return refuse(1);
///         return {{"award", award(player, kJoiningReward)}};
///     });
///
/// Hooks run in the order of installation (see Features.h), and never two at a time.
class Registry {
public:
    /// Returns the reply's members; "backCode" -1 is added unless it is among them, so `{}` is a plain success.
    using Handler = std::function<Json(Player&, const Json& body)>;
    using Hook = std::function<void(Player&)>;
    using Contributor = std::function<void(Player&, Json& document)>;
    /// Takes a web form's fields, as strings, and returns the whole reply.
    using FormHandler = std::function<Json(World&, const Json& form)>;
    /// Takes the path of a GET request; empty when there is no such file.
    using FileHandler = std::function<std::optional<std::string>(World&, std::string_view path)>;
    using WorldCheat = std::function<void(World&, const Json& argument)>;

    /// A request has one handler; one without any is refused and logged.
    void on(SocketRequestType type, Handler handler);
    void on(GameOperateType type, Handler handler);

    /// A role was created: give it its starting state, by `Player::isVeteran`.
    void onNewPlayer(Hook hook) { newPlayerHooks_.push_back(std::move(hook)); }
    /// The player was authorised on the game socket. Pushes follow the personal data.
    void onLogin(Hook hook) { loginHooks_.push_back(std::move(hook)); }
    /// Midnight, or the cheat "newDay". The sandbox itself pushes "serverResetEveryDay" first.
    void onNewDay(Hook hook) { newDayHooks_.push_back(std::move(hook)); }

    void onRole(Contributor add) { contribute(Document::Role, std::move(add)); }
    void onPersonalData(Contributor add) { contribute(Document::PersonalData, std::move(add)); }
    void onChatRecord(Contributor add) { contribute(Document::ChatRecord, std::move(add)); }
    void onDataAfterLogin(Contributor add) { contribute(Document::DataAfterLogin, std::move(add)); }

    /// Hears every `Player::emit` of a `Fact` (see Facts.h).
    template <class Fact>
    void onFact(std::function<void(Player&, const Fact&)> listener) {
        listeners_.emplace(typeid(Fact), [listener = std::move(listener)](Player& player, const void* fact) {
            listener(player, *static_cast<const Fact*>(fact));
        });
    }

    /// Serves the journey command `sandbox VERB JSON` for the player who logged in last. Before the first login it
    /// waits for the first role, and so shapes what that player starts with.
    void cheat(std::string verb, std::function<void(Player&, const Json& argument)> action);
    /// A cheat that needs no player.
    void worldCheat(std::string verb, WorldCheat action);

    /// Serves the web form whose path ends in `/script`, posted or as a query; journeys know it by `name`.
    void onForm(std::string script, std::string name, FormHandler handler);
    /// Serves the GET requests whose path starts with `prefix`, which the handler does not see.
    void onFile(std::string prefix, FileHandler handler);

private:
    friend class GameServer;
    friend class Player;
    friend class WebServer;
    friend class World;

    struct Form {
        std::string name;
        FormHandler handler;
    };

    void contribute(Document document, Contributor add) { contributors_.emplace(document, std::move(add)); }
    const Handler* findHandler(std::string_view command, const Json& body) const;

    std::map<std::string_view, Handler> commands_;
    std::map<GameOperateType, Handler> operations_;
    std::vector<Hook> newPlayerHooks_;
    std::vector<Hook> loginHooks_;
    std::vector<Hook> newDayHooks_;
    std::multimap<Document, Contributor> contributors_;
    std::multimap<std::type_index, std::function<void(Player&, const void*)>> listeners_;
    std::map<std::string, WorldCheat, std::less<>> cheats_;
    std::map<std::string, Form, std::less<>> forms_;
    std::map<std::string, FileHandler> files_;
};

}  // namespace sandbox
