#pragma once

#include <deque>
#include <string>

#include "shell/Prelude.h"

namespace engine {
struct HttpResponse;
}

namespace game {

/// Has players' lines translated by a web service, and hands them to `ChatData` in the order in which they came.
///
/// A line whose translation fails is handed on untranslated, in its place; so is the player's own line, and every line
/// while the settings name no service, without asking.
class ChatTranslationData {
public:
    static ChatTranslationData& getIntence();

    /// Queues the line `chatText` and asks for the translation of `text`, its message.
    void starTransla(const std::string& chatText, const std::string& text);
    /// Takes the service's answer for the line whose id is the response's tag.
    void onLoginAccountCompleted(const HttpResponse& response);
    /// Drops the waiting lines; their late answers are ignored.
    void deleteTranslData();

    /// The service's code for the player's language.
    static std::string getLocalVoice();

private:
    struct charData {
        int id = 0;
        std::string chatText{};
        std::string translated{};
        bool finished = false;
    };

    ChatTranslationData() = default;

    /// Finishes a line; an empty text leaves it untranslated.
    void updataCharData(int id, std::string translated);
    void showTranslaDone();

    std::deque<charData> queue_;
    int lastId_ = 0;
};

}  // namespace game
