/*
 * Sends chat lines to a translation service and hands the results on in the order of queuing,
 * whatever order the answers come in. A new line gets an id and a place in the queue, and the id
 * travels as the tag of its request. The answer is matched to the queue by that tag and marks its
 * entry finished. Finished entries then leave from the front only, so a slow line holds back those
 * behind it.
 */
#include "social/chat/ChatTranslationData.h"

#include <algorithm>

#include "engine/http/HttpClient.h"

#include "base/Hero.h"
#include "host/Settings.h"
#include "shell/Locallanguage.h"
#include "social/chat/ChatData.h"

namespace game {
namespace {

constexpr int kSaltCount = 30000;
constexpr float kReadTimeout = 20;

std::string requestUrl(const host::Settings& settings, const std::string& text) {
    // Drawn once, because the address and the signature must carry the same salt. The signature is
    // made from the raw text, while the address carries the escaped one.
    const std::string salt = std::to_string(GeneralMethod::myRandomNum(kSaltCount));
    return fmt::format("{}{}?q={}&appid={}&salt={}&from=auto&to={}&sign={}", settings.translationAddress,
                       kTranslationPath, HttpClient::escape(text), HttpClient::escape(settings.translationId), salt,
                       ChatTranslationData::getLocalVoice(),
                       translationSignature(settings.translationId, text, salt, settings.translationKey));
}

/// Empty when the service failed or the text needs no translation.
std::string translationIn(const HttpResponse& response) {
    if (!response.succeeded()) return "";
    const Json answer = GeneralMethod::stringToDocument(response.body).value_or(Json());
    if (answer.has("error_code") || answer["from"].asString() == ChatTranslationData::getLocalVoice()) return "";

    // The service answers each line of the text with a segment of its own.
    std::string text;
    for (const Json& segment : answer["trans_result"].items()) {
        // The break goes in front of a segment, never after the last: "a" and "b" give "a\nb".
        if (!text.empty()) text += '\n';
        text += segment["dst"].asString();
    }
    return text;
}

/// True for a line that the player wrote, which is shown as it was typed: a translation of one's own words into one's
/// own language would only garble them.
bool isOwnLine(const std::string& chatText) {
    const std::string& me = Hero::getInstance().getHeroID();
    // Until the hero's id is known, no line counts as the player's own.
    if (me.empty()) return false;
    const Json line = GeneralMethod::stringToDocument(chatText).value_or(Json());
    // The hero's id is held as a string, so the number from the line is turned into text to
    // compare them.
    return std::to_string(line["heroInfo"][0].asInt()) == me;
}

}  // namespace

ChatTranslationData& ChatTranslationData::getIntence() {
    static ChatTranslationData instance;
    return instance;
}

std::string ChatTranslationData::getLocalVoice() {
    switch (Locallanguage::share().localizedType) {
        case LanguageType::SimplifiedChinese: return "zh";
        // "zh" is written in simplified characters, which are not the reader's own.
        case LanguageType::TraditionalChinese: return "cht";
        case LanguageType::Russian: return "ru";
        case LanguageType::German: return "de";
        default: return "en";
    }
}

void ChatTranslationData::starTransla(const std::string& chatText, const std::string& text) {
    const int id = ++lastId_;
    // Queued before anything can finish it, since updataCharData looks the line up by its id.
    queue_.push_back({.id = id, .chatText = chatText});

    const host::Settings& settings = host::settings();
    if (settings.translationAddress.empty() || isOwnLine(chatText)) {
        // The line is finished at once but still goes through the queue, so it cannot overtake
        // earlier lines that wait for an answer.
        updataCharData(id, "");
        return;
    }
    HttpRequest request;
    request.url = requestUrl(settings, text);
    request.tag = std::to_string(id);
    request.readTimeout = kReadTimeout;
    HttpClient::get().send(std::move(request),
                           [this](const HttpResponse& response) { onLoginAccountCompleted(response); });
}

void ChatTranslationData::onLoginAccountCompleted(const HttpResponse& response) {
    // A failed request gives an empty text here and still finishes its line. Otherwise that line
    // would stay at the front and block all those behind it.
    updataCharData(myConvert<int>(response.tag), translationIn(response));
}

void ChatTranslationData::updataCharData(int id, std::string translated) {
    const auto line = std::ranges::find(queue_, id, &charData::id);
    // An id that is no longer queued belongs to a line dropped by deleteTranslData.
    if (line == queue_.end()) return;
    line->translated = std::move(translated);
    line->finished = true;
    showTranslaDone();
}

void ChatTranslationData::showTranslaDone() {
    while (!queue_.empty() && queue_.front().finished) {
        // Taken out of the queue before it is handed on, so the queue no longer holds the line
        // while `ChatData` works on it.
        const charData line = std::move(queue_.front());
        queue_.pop_front();
        ChatData::getInstance().translation_Chat_Conent(line.chatText, line.translated);
    }
}

void ChatTranslationData::deleteTranslData() {
    // lastId_ is not reset. If it began again at 1, a late answer to a dropped line could be taken
    // for that of a new one.
    queue_.clear();
}

}  // namespace game
