/*
 * Pins down the bytes that pass between client and server: Base64 coding, the cutting of envelopes
 * out of a raw stream, the choice of a reply's name and the test for its success code. Tables pair
 * inputs with expected results. The reader's tests feed one stream in many different cuts, since a
 * socket may split an envelope at any byte, and demand the same outcome for each cut.
 */
#include <gtest/gtest.h>

#include "net/Reply.h"
#include "net/rules/Envelope.h"
#include "net/rules/Protocol.h"
#include "tests/support/LoopbackPeer.h"

namespace game::test {
namespace {

TEST(Base64, EncodesTheStandardWayAndDecodesEveryByteBack) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF\xFE", "+//+"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(CBase64::Encode(bytes), text);

    // The string grows by one byte a round up to 256, so the round trip covers every byte value
    // and lengths that leave 0, 1 and 2 bytes over after groups of three.
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes += static_cast<char>(value);
        ASSERT_EQ(CBase64::Decode(CBase64::Encode(bytes)), bytes);
    }
}

TEST(Base64, SkipsForeignBytesAndBrokenGroups) {
    // Decoding goes on after padding, so two padded groups give two bytes. A last group that lacks
    // its padding is dropped whole: Zm9vYg yields foo, not foob.
    const std::pair<std::string, std::string> cases[] = {
        {" Zm\r\n9v\xC3\xA9", "foo"}, {"Zm9vYg", "foo"}, {"A===", ""}, {"====Zm9v", "foo"}, {"Zg==Zg==", "ff"},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(CBase64::Decode(text), bytes) << text;
}

TEST(EnvelopeReader, FindsTheSameEnvelopesWhereverTheStreamIsCut) {
    // The explicit length 7 carries the zero byte and the tail onto the wire; a plain literal
    // would end at the zero. The unfinished envelope at the end must yield nothing.
    const std::string stream = "noise}" + replyWire("a", R"({"x":{}})") + "\n" +
                               R"({broken}{"0":1,"data":""}{"0":"k"})" + replyWire("b", "no json") +
                               replyWire("c", "") + replyWire("d", std::string("{}\0tail", 7)) + R"({"0":"cmd=>half)";
    // A text ends at its first zero byte, as a C string does.
    const std::vector<Envelope> expected{
        {"cmd=>a", R"({"x":{}})"}, {"cmd=>b", "no json"}, {"cmd=>c", ""}, {"cmd=>d", "{}"}};
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        EnvelopeReader reader(Envelope::kReply, Envelope::kMaxReplyBytes);
        auto found = reader.feed(stream.substr(0, cut));
        for (const Envelope& envelope : reader.feed(stream.substr(cut))) found.push_back(envelope);
        ASSERT_EQ(found, expected) << "cut at " << cut;
    }
}

TEST(EnvelopeReader, RefusesAnEnvelopeThatIsTooLongAloneAndKeepsInStep) {
    constexpr size_t kLimit = 1000;
    // Pads with spaces before the closing brace until the wire has exactly the given size. That
    // size must not be below the bare envelope's, or the unsigned subtraction wraps.
    const auto padded = [](const std::string& name, size_t size) {
        std::string wire = replyWire(name, "");
        return wire.insert(wire.size() - 1, size - wire.size(), ' ');
    };
    // A brace ends an envelope even within its string; what follows it up to the next envelope is dropped.
    const std::string brace =
        R"({"0":"cmd=>brace","data":")" + std::string(kLimit, 'x') + "}" + std::string(kLimit, 'y') + "\"}";
    const std::string stream = padded("a", kLimit) + padded("big", kLimit + 1) + padded("b", 10 * kLimit) + "{" +
                               std::string(3 * kLimit, 'x') + "}" + brace + padded("c", 100) +
                               R"({"0":"cmd=>open","data":")" + std::string(5 * kLimit, 'z');
    // The limit is inclusive: 1000 bytes pass and 1001 are refused. A refusal carries the name if
    // one was read, hence the empty one for the nameless run of x, and an envelope still open at
    // the end is refused too.
    const std::vector<Envelope> expected{{"cmd=>a", ""}, {"cmd=>c", ""}};
    const std::vector<EnvelopeReader::Refusal> refusals{{"cmd=>big"}, {"cmd=>b"}, {""}, {"cmd=>brace"}, {"cmd=>open"}};
    for (const size_t piece : {size_t{1}, size_t{7}, kLimit - 1, stream.size()}) {
        EnvelopeReader reader(Envelope::kReply, kLimit);
        std::vector<Envelope> found;
        std::vector<EnvelopeReader::Refusal> refused;
        for (size_t at = 0; at < stream.size(); at += piece) {
            for (Envelope& envelope : reader.feed(std::string_view(stream).substr(at, piece)))
                found.push_back(envelope);
            // Refusals are collected after each piece, so one reported twice would show up as a
            // duplicate in the comparison.
            for (auto& refusal : reader.takeRefused()) refused.push_back(refusal);
        }
        EXPECT_EQ(found, expected) << "in pieces of " << piece;
        EXPECT_EQ(refused, refusals) << "in pieces of " << piece;
    }
}

TEST(Protocol, AnOperationIsAnsweredUnderItsOwnNameWhenItHasOne) {
    // Types 27, 39 and -1 and a null body have no name of their own, so the command's name stays.
    const std::pair<engine::Json, std::string_view> cases[] = {
        {{{"type", 1}}, "clearPvpCD"},   {{{"type", 38}}, "recUnionAward"}, {{{"type", 27}}, "gameOperate"},
        {{{"type", 39}}, "gameOperate"}, {{{"type", -1}}, "gameOperate"},   {nullptr, "gameOperate"},
    };
    for (const auto& [body, name] : cases) EXPECT_EQ(replyName("gameOperate", body), name);
    EXPECT_EQ(replyName("chat", {{"type", 1}}), "chat");
    EXPECT_EQ(commandName(static_cast<SocketRequestType>(98)), "NULL");
}

TEST(Reply, OnlyAnObjectWithTheSuccessCodeIsASuccess) {
    // What lies around the object, such as a C string's end mark, is not read.
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the second text, which a C string would lose.
    for (const std::string& text : {R"({"backCode":-1})"s, "{\"backCode\":-1}\0"s, "\n\x01{\"backCode\":-1}\n"s}) {
        EXPECT_TRUE(Reply(text).ok()) << text;
    }
    for (const char* text : {"", "{", "}{", "[-1]", "-1", "{}", R"({"backCode":0})", R"({"backCode":-2})"}) {
        EXPECT_FALSE(Reply(text).ok()) << text;
    }
}

}  // namespace
}  // namespace game::test
