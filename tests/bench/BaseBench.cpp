#include "base/Hero.h"
#include "base/Screens.h"
#include "engine/scene/Pictures.h"
#include "net/AccountRoleOperate.h"
#include "production/LabResearchData.h"
#include "production/MonsterCreateData.h"
#include "shell/GameConfigData.h"
#include "tests/bench/Bench.h"
#include "tests/support/SandboxWorld.h"

namespace game {
namespace {

using engine::Bench;

/// What a login does, without its sockets. Returns once the welcome has faded.
void enterVeteransBase(Bench& bench) {
    for (const char* sheet : {"base.plist", "hud.plist"}) pictures::loadSheet(sheet);
    GameConfigData::getInstance().loadAllConfigDataFromFiles();
    MonsterCreateData::getInstance().initMonsterData();
    LabResearchData::getInstance().initData();

    test::SandboxWorld server(sandbox::PlayerKind::Veteran);
    AccountRoleOperate::resolve_role_completed_data(
        {{"result", "0"}, {"data", server.player.compose(sandbox::Document::Role)}});
    Hero::getInstance().initPersonalData(server.player.compose(sandbox::Document::PersonalData));
    openBaseMap();
    for (int frame = 0; frame < 5 * 60; ++frame) bench.recordFrame();
}

/// With the HUD. Budget: 1 ms, and a map that was visited and left adds nothing to what is drawn.
void veteransBaseFrame(benchmark::State& state) {
    Bench bench(state);
    if (!bench) return;
    enterVeteransBase(bench);
    const auto quads = [&bench] { return static_cast<double>(bench.director.record().quads.size()); };
    const double baseAlone = quads();
    hud::jumpToResourceLayer();
    hud::jumpToPlayerMapFromWroldMapLayer();
    state.counters["hiddenMapQuads"] = quads() - baseAlone;

    for ([[maybe_unused]] auto _ : state) bench.recordFrame();
    state.counters["quads"] = quads();
    state.counters["drawCalls"] = static_cast<double>(bench.director.record().batches.size());
}
BENCHMARK(veteransBaseFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
