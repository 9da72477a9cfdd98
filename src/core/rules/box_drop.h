#pragma once

/// Draws whether a win brings a box, given the next level: six times in eleven, but never during the tutorial or
/// before levels 10, 20 and 30.
bool DrawBoxDrop(int wave);
