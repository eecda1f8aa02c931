#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "social/chat/ChatData.h"

namespace game {

/// One line of the chat screen: a header that says who wrote it and when, over its text on a plate. The title of a
/// shared report is a button, named "report", that calls `openReport`. Rows take turns in colour by the line's number.
NodePtr get_chat_cell(const ChatDataStruct& line, std::function<void()> openReport);

/// The width of every row.
float get_table_cell_width();

}  // namespace game
