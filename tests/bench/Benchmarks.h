#pragma once

/// Each benchmark has a process to itself, and adds its rows to the table with `report`.
namespace bench {

void crowd();
void tableScrolling();
void queuedPushes();
void loggedInPushes();
void pushFlood();
void largePushFlood();
void replyRows();
void replyRowsInAFrame();
void versionReplyMemory();
void reconnecting();
void startUp();
void baseFrames();
void terrain();
void crowdedWorldMap();
void worldReplySize();
void worldFrames();
void battleRules();
void battleFrames();
void tour();
void coldTour();
void labels();
void chatLines();
void mailboxSize();
void rankingSize();
void taskListSize();
void guideTips();

}  // namespace bench
