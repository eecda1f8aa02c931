#pragma once

/// What nearly every screen's source needs. Headers include only the base class and the widgets that they name.

#include "engine/scene/Pictures.h"
#include "shell/Locallanguage.h"
#include "shell/kit/AlertBox.h"
#include "shell/kit/Bars.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Effects.h"
#include "shell/kit/Icons.h"
#include "shell/kit/Lists.h"
#include "shell/kit/VisibleRect.h"
#include "shell/kit/Widgets.h"
#include "shell/rules/Text.h"
