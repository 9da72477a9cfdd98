#pragma once

class Resource;

/// Lists the claim panel and the cash-out screen.
void FillCashResources(Resource& resource);
