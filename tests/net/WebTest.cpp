/*
 * Covers the client's web side in two halves. The first feeds fixed texts to the form builder, the
 * reply parser, the device data, the server list and the login results. The second, `LoginTest`,
 * starts the sandbox's servers and goes the real way: version check, account, role, then the
 * socket, with downloads and account changes beside it. Requests are answered only while the
 * director is being updated, so the helpers keep updating it until the answer is there.
 */
#include "engine/core/Md5.h"
#include "host/Activity.h"
#include "host/Settings.h"
#include "net/AccountRoleOperate.h"
#include "net/DeviceData.h"
#include "net/GeneralUpdate.h"
#include "net/ServerInfo.h"
#include "net/startup/DownloadList.h"
#include "sandbox/Sandbox.h"
#include "shell/PlatformOperation.h"
#include "shell/TimeController.h"
#include "tests/net/NetTest.h"
#include "tests/support/LoopbackPeer.h"

namespace game::test {
namespace {

using namespace AccountRoleOperate;

TEST(WebForms, LeaveOutEmptyFieldsAndEncodeTheRest) {
    // Account, vistor and platform are sent even when empty or zero; the password, server and hero
    // are left out when empty.
    EXPECT_EQ(GeneralUpdate::request_getAccount_OperateData({.type = AccountOperation::RequestRecoveryMail}),
              "type=3&account=&vistor=0&platform=5");
    // A bare + would be read as a space in a form, and the password's & would start a second type
    // field.
    EXPECT_EQ(GeneralUpdate::request_getAccount_OperateData(
                  {AccountOperation::LogIn, "a+b@x.io", "a&type=6", "1", "d", true}),
              "type=2&account=a%2Bb%40x.io&password=a%26type%3D6&server_id=1&heroId=d&vistor=1&platform=5");
}

TEST(WebReplies, AreTheObjectBetweenTheOutermostBraces) {
    EXPECT_EQ(GeneralUpdate::getValueFromData({200, R"(ab{"a":{"b":1}}cd)"})["a"]["b"].asInt(), 1);
    // These give null for different reasons: no pair of braces in the right order, braces around
    // something that isn't JSON, or a status of 500 in spite of a good body.
    for (const HttpResponse& response :
         {HttpResponse{200, ""}, {200, "}{"}, {200, "{"}, {200, "}"}, {200, "{x}"}, {500, "{}"}}) {
        EXPECT_TRUE(GeneralUpdate::getValueFromData(response).isNull()) << response.body;
    }
}

TEST(DeviceData, ReadsEachValueUpToItsCommaOrTheEnd) {
    // An empty value and a missing key both read as empty. A space within a value is kept, and the
    // last value needs no comma.
    const DeviceData device = DeviceData::parse("appId=a,model=,deviceId=d 1,appVersion=1.0,Country=DE");
    EXPECT_EQ(device.model + device.systemVersion, "");
    EXPECT_EQ(device.deviceId, "d 1");
    EXPECT_EQ(device.country, "DE");
}

using WebTest = NetTest;

TEST_F(WebTest, TheServerListGivesTheDefaultAndTheRoleAddress) {
    ServerInfo servers;
    EXPECT_EQ(servers.getDefaultServer(), "");
    // The role address is that of 007, the first entry under "last", although 007 comes second in
    // the server list.
    servers.init(*Json::parse(R"({"last":[{"server_id":"007"},{"server_id":"1"}], "server":[
        {"server_id":"1","locale":"DE"},
        {"server_id":"007","locale":"TW","server_ip":"10.0.0.7","server_port":"81","server_path":"s7"}]})"));
    EXPECT_EQ(servers.get_role_operate_url(), "http://10.0.0.7:81/s7A/role_operate.php");
    // Ids are compared as text, so "7" doesn't find "007".
    EXPECT_EQ(servers.get_server_info_by_server_id("7").server_id, "");
    // The default follows the language: English gets the DE server, Simplified Chinese the TW one.
    EXPECT_EQ(servers.getDefaultServer(), "1");
    Locallanguage::choose(LanguageType::SimplifiedChinese);
    EXPECT_EQ(servers.getDefaultServer(), "007");
    Locallanguage::choose(LanguageType::English);
}

TEST_F(WebTest, AFailedLoginSaysWhy) {
    // Success without its data, and the role result 2, fail without the text M_ts on screen.
    EXPECT_FALSE(resolve_account_completed_data({{"result", "0"}}));
    EXPECT_FALSE(resolve_role_completed_data({{"result", "0"}}));
    EXPECT_FALSE(resolve_role_completed_data({{"result", "2"}, {"data", {{"gems", "5"}}}}));
    EXPECT_FALSE(shows(tr("M_ts")));

    // Result 7 is refused even though a role comes with it. The sandbox gives the same result
    // further down for an outdated password.
    EXPECT_FALSE(resolve_account_completed_data({{"result", "7"}, {"role", {{"hero_id", "1"}}}}));
    EXPECT_FALSE(resolve_account_completed_data(nullptr));
    EXPECT_FALSE(resolve_role_completed_data(nullptr));
    for (const char* key : {"L_mmcw", "L_txcs", "L_hqjssb"}) EXPECT_TRUE(shows(tr(key))) << key;
}

TEST_F(WebTest, TheRoleArrivesWhole) {
    // Both values are set beforehand to tell what the reply does to them: an empty sevenday keeps
    // the old list, while the reinforcement flag is turned off.
    hero.setSevenDayNotReveice({3});
    hero.setCouldGetReinforce(true);
    // Numbers arrive as strings or as plain numbers, and two of them are too large for 32 bits.
    ASSERT_TRUE(resolve_role_completed_data(*Json::parse(R"({"result":"0","data":{"hero_id":"42","power":1,
        "nextGetPower":17,"totalMedals":"5000000000","RIron":"3000000000","ROil":"2","RCrystal":"3","RVirus":"4",
        "RInfect":"5","confirmName":"1","sevenday":"","growthPlan":[5,10]}})")));
    EXPECT_EQ(hero.getTotalMedals(), 5'000'000'000);
    EXPECT_EQ(hero.getHeroData(), ResourcesData(3'000'000'000, 2, 3, 4, 5));
    EXPECT_TRUE(hero.getHaveSetName());
    EXPECT_FALSE(hero.getCouldGetReinforce());
    EXPECT_THAT(hero.getSevenDayNotReveice(), testing::ElementsAre(3));
    EXPECT_THAT(hero.getGrowthPlanNotReveice(), testing::ElementsAre(5, 10));
    EXPECT_EQ(TimeController::getInstence().getPowerTime(), 17);
}

/// The client's channels against the sandbox's servers.
class LoginTest : public NetTest {
protected:
    // `server` is a member, so it is already running when this body asks for its port.
    LoginTest() { host::settings() = {.webHost = "127.0.0.1", .webPort = server->webPort()}; }
    // The settings are global and would otherwise send later tests to a port that is no longer
    // served.
    ~LoginTest() override { host::settings() = {}; }

    static bool runUntil(const std::function<bool()>& done) {
        return eventually([&] {
            // Updating by 0 seconds handles what has arrived without moving any timer on.
            Director::get().update(0);
            return done();
        });
    }

    // Turns the asynchronous request into a plain call. A failed request also calls back, with a
    // null document, so the wait ends in that case too.
    static Json post(std::string body, std::string url) {
        std::optional<Json> reply;
        GeneralUpdate::getInstance().sendRequest(
            std::move(body), std::move(url), [&](const Json& document) { reply = document; },
            GeneralUpdate::Waiting::Hidden);
        EXPECT_TRUE(runUntil([&] { return reply.has_value(); }));
        return reply.value_or(Json());
    }

    static Json operate(const AccountForm& form) {
        return post(GeneralUpdate::request_getAccount_OperateData(form), ServerInfo::get_account_operate_url());
    }
    static std::string resultOf(const AccountForm& form) { return operate(form)["result"].asString(); }
    static std::string roleOf(const AccountForm& form) { return operate(form)["role"]["hero_id"].asString(); }

    // ASSERT_TRUE leaves a function by a bare return, so this one has to be void. The update after
    // settling lets the game handle what has come in.
    void exchange() {
        ASSERT_TRUE(server->settle([&] { return socket.traffic(); }));
        Director::get().update(0);
    }

    // A visitor has no account of its own: the device's id serves as account, password and hero
    // id.
    const AccountForm visitor{AccountOperation::LogIn, "device", "device", "1", "device", true};
    std::unique_ptr<sandbox::Sandbox> server = sandbox::Sandbox::start({IRONBLOOM_PACK});
};

TEST_F(LoginTest, FromTheVersionCheckToAnAuthorisedSocket) {
    // The same request is made with the server down and then up, so the null is due to the server
    // and not to the form.
    server->setWebServerUp(false);
    EXPECT_TRUE(post(GeneralUpdate::request_getVerfyVersionData(), ServerInfo::get_verfy_version_url()).isNull());
    server->setWebServerUp(true);
    ServerInfo& servers = ServerInfo::getInstance();
    servers.init(post(GeneralUpdate::request_getVerfyVersionData(), ServerInfo::get_verfy_version_url()));

    const auto role = resolve_account_completed_data(operate(visitor));
    ASSERT_TRUE(role);
    // Each step needs the one before: the version reply fills the server list, the account reply
    // names role and server, and the list gives both the role address and the socket's.
    ASSERT_TRUE(resolve_role_completed_data(
        post(GeneralUpdate::request_getRole_OperateData(role->heroId), servers.get_role_operate_url())));
    EXPECT_EQ(hero.getHeroID(), role->heroId);

    const Server_List chosen = servers.get_server_info_by_server_id(role->serverId);
    socket.linkSockt(chosen.server_ip, std::stoi(chosen.socket_port));
    // The connection must stand before the authorization is sent, because the socket refuses to
    // send without one.
    exchange();
    socket.loginAuthorization();
    exchange();
    EXPECT_TRUE(socket.getAuthorization());

    ASSERT_TRUE(server->cheat("otherLogin", {}));
    exchange();
    EXPECT_TRUE(shows(tr("L_zhqtdl")));
}

TEST_F(LoginTest, TheDownloadsMatchTheirDigestsUntilOneIsCorrupted) {
    const auto get = [&](const std::string& path) {
        std::optional<std::string> body;
        HttpClient::get().send({.url = fmt::format("127.0.0.1:{}/morrowserver/Resource/{}", server->webPort(), path)},
                               [&](const HttpResponse& response) { body = response.body; });
        EXPECT_TRUE(runUntil([&] { return body.has_value(); }));
        return body.value_or("");
    };
    const auto mismatches = [&] {
        const Json list = Json::parse(get("ConfigFiles/ResourceA_Narrow_Md5.txt")).value_or(Json());
        // An empty list would have no mismatches and pass, so two known files must be in it.
        EXPECT_TRUE(list["md5"].has("FileName.plist") && list["md5"].has("config_Goods.plist"));
        std::vector<std::string> names;
        for (const Json::Member& file : list["md5"].members()) {
            if (md5(get("ResourceA_Narrow/" + file.key)) != file.value.asString()) names.push_back(file.key);
        }
        return names;
    };
    const std::string watermark = get("ConfigFiles/ResourceA_Narrow_watermark.txt");
    EXPECT_THAT(mismatches(), testing::IsEmpty());

    server->cheat("corruptFile", {{"name", "config_Goods.plist"}});
    // The corruption changes the watermark but not the listed digest, so the digest comparison
    // finds exactly this file.
    EXPECT_NE(get("ConfigFiles/ResourceA_Narrow_watermark.txt"), watermark);
    EXPECT_THAT(mismatches(), testing::ElementsAre("config_Goods.plist"));
}

TEST_F(LoginTest, TheUpdateFollowsNoLinkAndSaysPlainlyWhenTheServerStaysAway) {
    namespace fs = std::filesystem;
    const Size wide = Director::get().frameSize();
    Director::get().setFrameSize({960, 640});
    struct MakesFolders : host::Activity {
        bool createFolder(std::string_view path) override {
            // `create_directories` returns false for a folder that already exists, and the second
            // test makes that a success.
            return fs::create_directories(path) || fs::is_directory(path);
        }
    };
    host::installActivity(std::make_unique<MakesFolders>());
    // A shared_ptr runs its deleter even for a null pointer, so size and activity are put back
    // however the test ends, a failed ASSERT included.
    const std::shared_ptr<void> restore(nullptr, [wide](void*) {
        Director::get().setFrameSize(wide);
        host::installActivity(nullptr);
    });
    ServerInfo::getInstance().init(
        post(GeneralUpdate::request_getVerfyVersionData(), ServerInfo::get_verfy_version_url()));
    const fs::path folder = PlatformOperation::getUIPath();
    const fs::path outside = folder.parent_path().parent_path() / "outside.txt";
    ASSERT_TRUE(files::write(outside.string(), "precious"));
    fs::create_directories(folder);
    // The link stands where the update puts a file. Writing through it would overwrite
    // outside.txt, which is why that file's text is checked afterwards.
    fs::create_symlink(outside, folder / "config_Goods.plist");

    bool completed = false;
    // The caller must keep the returned list, since dropping it destroys the download. `completed`
    // is declared earlier and so outlives the observer that refers to it.
    const auto update = [&] {
        completed = false;
        auto list = std::make_unique<DownloadList>(DownloadList::Observer{
            .started = [](int) {}, .progressed = [](int) {}, .completed = [&] { completed = true; }});
        list->tryDownloadResource();
        return list;
    };
    auto list = update();
    ASSERT_TRUE(eventually([&] {
        // Time moves on by a quarter of a second here, unlike in `runUntil`, so that waits between
        // tries can run out.
        Director::get().update(0.25f);
        return completed;
    })) << shows(tr("L_hqgxsb"))
        << ServerInfo::getInstance().getConfigFilesPath();
    EXPECT_FALSE(fs::is_symlink(folder / "config_Goods.plist"));
    EXPECT_EQ(files::read(outside.string()), "precious");
    EXPECT_NE(files::read((folder / "config_Goods.plist").string()), "precious");

    // The folder itself a link: the update makes a folder of its own and leaves the one linked to as it was.
    DownloadList::forgetWatermark();
    const fs::path elsewhere = folder.parent_path().parent_path() / "elsewhere";
    // The real folder is moved away and a link to it takes its old path, so every path below now
    // leads through that link.
    fs::rename(folder.parent_path(), elsewhere);
    fs::create_symlink(elsewhere, folder.parent_path());
    ASSERT_TRUE(files::write((elsewhere / "config_Goods.plist").string(), "precious"));
    list = update();
    ASSERT_TRUE(eventually([&] {
        Director::get().update(0.25f);
        return completed;
    }));
    EXPECT_FALSE(fs::is_symlink(folder.parent_path()));
    EXPECT_EQ(files::read((elsewhere / "config_Goods.plist").string()), "precious");
    EXPECT_NE(files::read((folder / "config_Goods.plist").string()), "precious");

    // Twice, a second apart, and then the player hears of it instead of a third try.
    DownloadList::forgetWatermark();
    server->setWebServerUp(false);
    list = update();
    EXPECT_TRUE(eventually([&] {
        Director::get().update(0.25f);
        return shows(tr("L_hqgxsb"));
    }));
    EXPECT_FALSE(completed);
}

TEST_F(LoginTest, ABoundAccountKeepsItsRoleThroughNewPasswords) {
    using enum AccountOperation;
    // The address and the passwords contain +, &, % and spaces, so a fault in the encoding would
    // show as a failed login.
    const std::string address = "a+b@x.io";
    const std::string role = roleOf(visitor);
    EXPECT_EQ(resultOf({Bind, address, "p&ss=12", "another device", role}), "4");
    EXPECT_EQ(resultOf({Bind, address, "p&ss=12", "device", role}), "-1");
    // Once bound, the role belongs to the account, and the same device logging in as a visitor
    // gets another one.
    EXPECT_NE(roleOf(visitor), role);

    EXPECT_EQ(resultOf({ChangePassword, "", "wrong", "second%pw", role}), "1");
    EXPECT_EQ(resultOf({ChangePassword, "", "p&ss=12", "second%pw", role}), "-1");
    // The old password gives 7 from now on, while the new one still leads to the same role.
    EXPECT_EQ(resultOf({LogIn, address, "p&ss=12", "1"}), "7");
    EXPECT_EQ(roleOf({LogIn, address, "second%pw", "1"}), role);

    // Fixes the code that the mail would carry, so the test can type it in.
    server->cheat("recoveryCode", {{"code", "123456"}});
    EXPECT_EQ(resultOf({RequestRecoveryMail, address}), "-1");
    // A second mail straight after the first is refused with 3. A wrong code leaves two tries, and
    // a code that has been used is refused with 1.
    EXPECT_EQ(resultOf({RequestRecoveryMail, address}), "3");
    EXPECT_EQ(operate({ResetPassword, address, "third pw", "000000"})["remain"].asInt(), 2);
    EXPECT_EQ(resultOf({ResetPassword, address, "third pw", "123456"}), "-1");
    EXPECT_EQ(resultOf({ResetPassword, address, "fourth pw", "123456"}), "1");
    EXPECT_EQ(roleOf({LogIn, address, "third pw", "1"}), role);

    for (const auto& request : server->received()) {
        // The sandbox's record of requests must hold neither passwords nor the code; "pw" matches
        // the second, third and fourth password.
        EXPECT_THAT(request.body.dump(), testing::Not(testing::ContainsRegex("p&ss|pw|123456")));
    }
}

}  // namespace
}  // namespace game::test
