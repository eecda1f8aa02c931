/*
 * Holds one replaceable activity, with a do-nothing one behind it, so callers need no null check.
 */
#include "host/Activity.h"

namespace host {
namespace {

std::unique_ptr<Activity> installed;

}  // namespace

Activity& activity() {
    static Activity absent;
    return installed ? *installed : absent;
}

void installActivity(std::unique_ptr<Activity> activity) {
    installed = std::move(activity);
}

}  // namespace host
