/*
 * Times one clock step for a hundred playing armatures built from a small generated skeleton.
 */
#include <benchmark/benchmark.h>

#include "varesk/skeletal/SkeletonXml.h"
#include "varesk/skeletal/animation/WorldClock.h"

namespace varesk::skeletal {
namespace {

/// One frame of 100 armatures of 12 bones, every bone moving and turning with easing. The budget is 0.2 ms.
void AdvanceHundredArmatures(benchmark::State& state) {
    std::string bones, tracks;
    for (int bone = 0; bone < 12; ++bone) {
        // The parents form a binary tree: bones 1 and 2 hang from 0, and bone 11 from 5. Bone 0
        // gets -1, which names no bone.
        bones += fmt::format("<b name='{0}' parent='{1}' x='{0}' z='{0}'><d name='w1'/></b>", bone, (bone + 1) / 2 - 1);
        // The two frames last 4 each, which adds up to the 8 of the movement below.
        tracks += fmt::format("<b name='{}'><f dr='4' twE='2'/><f dr='4' twE='2' x='5' kX='40' kY='40'/></b>", bone);
    }
    armatureOf("<a name='A'>" + bones + "</a>",
               "<a name='A'><mov name='m' dr='8' drTW='8' lp='1'>" + tracks + "</mov></a>");

    WorldClock clock;
    std::vector<ArmaturePtr> armatures(100);
    for (ArmaturePtr& armature : armatures) {
        armature = ArmatureManager::get_instance().requireArmature("A");
        armature->get_animation().play();
        clock.add(armature);
    }
    // The animations run on from one iteration to the next, so the average covers their different
    // phases.
    for (auto _ : state) clock.advanceTime(1 / 61.0);
}
BENCHMARK(AdvanceHundredArmatures)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varesk::skeletal
