#pragma once

#include "platform/per_run.h"

/// The rules of the cash reward, which is play money: what a claim pays, whether one is waiting, and how many are left
/// today. Amounts are in hundredths. What it counts is in the key-value store, which goes to the disk with the record
/// at the end of the frame, so that a claim is counted in the same write that pays it.
class CashRewardManager {
public:
    /// What a claim pays, both ends included, from a balance of `rangeStart` up.
    struct CashRewardData {
        int rangeStart, reawrdMinNum, rewardMaxNum;
    };

    static constexpr int MaxRewardCashTimesPerDay = 30;
    static constexpr CashRewardData config_cashReward[] = {
        {9500, 0, 0},   {8500, 1, 2},   {8000, 2, 3},   {7500, 3, 5},     {7000, 10, 12},   {6000, 25, 30},
        {5000, 50, 60}, {4000, 50, 60}, {3000, 50, 60}, {2000, 100, 120}, {1000, 100, 120}, {0, 1000, 1200},
    };

    /// A reward is waiting. It does not survive a restart.
    static bool RewardCashNotStartGame() { return *passStage; }
    /// None waits once the balance is so high that it would pay nothing.
    static void SetRewardCashNotStartGame(bool waiting);

    /// The first reading on a later day renews the count.
    static int RewardCashTodayLeftTimes();
    static void SetRewardCashTodayLeftTimes(int claims);

    /// The first claim, which is free, has been offered.
    static bool HasShowCashoutGuide();
    static void SetHasShowCashoutGuide();

    /// Draws a reward for the balance, which it also gives back.
    static int GetRandomCashNum(int& currentCash);

    /// The hub's pop-ups go on when the cash-out screen closes.
    static inline PerRun<bool> NeedShowNextNov;

private:
    static inline PerRun<bool> passStage;
};
