#pragma once

/// How often this thread has called `new`.
long AllocationCount();
