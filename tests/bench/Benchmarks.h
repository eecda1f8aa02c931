#pragma once

/// Each benchmark has a process to itself, and adds its rows to the table with `report`.
namespace bench {

void crowd();
void tableScrolling();
void queuedPushes();
void startUp();
void baseFrames();
void terrain();
void crowdedWorldMap();
void worldReplySize();
void worldFrames();
void battleRules();
void battleFrames();
void tour();
void chatLines();

}  // namespace bench
