#pragma once

class Resource;

/// Lists the leaderboard, the profile panel and the flags.
void FillRankingResources(Resource& resource);
