#pragma once

class Resource;

/// Lists the dialogs that a level opens: the settings (which the hub opens too), the trial offer and the briefing.
void AddLevelDialogs(Resource& resource);
