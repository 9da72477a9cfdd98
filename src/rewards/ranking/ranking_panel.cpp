/*
 * Fills a list of reusable rows from the server's ranking. Opening the panel shows a spinner and
 * sends a request; a reply starts a routine that brings the rows in one after another, while a
 * failure shows the player's own saved entry alone. Rows are made on first use and kept, so
 * whatever a row showed before is set anew or hidden. A player beyond the top places gets the last
 * row, after a separator.
 */
#include "rewards/ranking/ranking_panel.h"

#include <algorithm>
#include <charconv>

#include "core/game_manager/game_manager.h"
#include "core/resources/resource.h"
#include "core/save/save_manager.h"
#include "services/server/log_server_manager.h"

namespace {

constexpr int kTopPlaces = 30;
// The extra row leaves space for the player's own entry: the separator takes the thirtieth row and
// the entry the thirty-first.
constexpr int kMostRows = kTopPlaces + 1;
constexpr float kDropInSeconds = 0.1f;
constexpr Vec3 kSpinnerStep{0, 0, -2};

/// What the server calls the flag of a player who never chose one.
constexpr std::string_view kNoFlag = "0";
constexpr std::string_view kDefaultFlag = "_0000_1";
constexpr const char* kUnknownPlace = "-";

/// More than any label of a row has room for.
constexpr std::size_t kMostLetters = 64;

/// A text that is no whole number is no rank at all.
bool IsOutsideTheTop(std::string_view rank) {
    int place = 0;
    const auto [end, error] = std::from_chars(rank.data(), rank.data() + rank.size(), place);
    return error == std::errc{} && end == rank.data() + rank.size() && place > kTopPlaces;
}

/// On one line and without tags. What does not fit gives way to an ellipsis.
void ShowPlain(Text& label, std::string_view text) {
    // The cut is made on decoded letters, not bytes, so it cannot split a character. It also
    // bounds the loop below to 64 rounds of layout.
    std::u32string letters = utf8::Decode(text).substr(0, kMostLetters);
    std::ranges::replace(letters, U'\n', U' ');
    // Tags are switched off before the text is set, so that markup in a name is shown as plain
    // letters.
    label.format.tags = false;
    label.text = utf8::Encode(letters);
    while (label.Layout().overflows && !letters.empty()) {
        letters.pop_back();
        label.text = utf8::Encode(letters) + "…";
    }
}

}  // namespace

UiRankingPanel::Data::Data(Node& row)
    : obj(row),
      Con(row.At("Con")),
      name(row.At<Text>("Con/Name")),
      power(row.At<Text>("Con/Power")),
      rank(row.At<Text>("Con/Rank")),
      state(row.At<Image>("Con/State")),
      badge(row.At<Image>("Con/Badge")),
      MI(row.At<Image>("Bg")),
      bg2(row.At<CanvasGroup>("Bg2")) {}

void UiRankingPanel::Data::SetText(std::string_view name, std::string_view power, std::string_view sprite,
                                   std::string_view rank) {
    ShowPlain(*this->name, name);
    ShowPlain(*this->power, power);
    ShowPlain(*this->rank, rank);
    state->sprite = Resource::Get().GetstateSprite(sprite == kNoFlag ? kDefaultFlag : sprite);
}

void UiRankingPanel::Data::SetOwn(bool own) {
    MI->color.a = own ? 1 : 0;
}

void UiRankingPanel::Data::SetSeparator(bool separator) {
    bg2->alpha = separator ? 1 : 0;
    Con->SetActive(!separator);
}

void UiRankingPanel::OnCreate() {
    LogServerManager::ModeifiScore();
    CloseButton->onClick.Add(*this, [this] {
        PlayClik();
        Close();
    });
}

void UiRankingPanel::OnEnable() {
    isLoad = true;
    load->SetActive(true);
    // A list with a single row may still hold the bare pattern, which must not show during the
    // wait. Longer lists keep their old rows until the answer comes.
    if (Rect->ChildCount() == 1) Rect->Child(0).SetActive(false);
    LogServerManager::Instance()->GetRankData(
        *this,
        [this] {
            // The reply to an earlier opening may have come first.
            StopAllRoutines();
            Start(Instance());
        },
        [this] {
            StopAllRoutines();
            ShowPlayerAlone();
        });
}

void UiRankingPanel::ShowPlayerAlone() {
    isLoad = false;
    load->SetActive(false);
    HideRowsFrom(1);
    const PlayerInfo& player = SavedPlayer();
    const ClassEnum::PlayerRank own{
        .avatar = player.RankData.state, .name = player.RankData.name, .score = std::to_string(player.fighting)};
    // This call numbers the row 1 and gives it the first badge, so both have to be overwritten
    // afterwards.
    DropIn(0, own, true);
    // Without the server the place is unknown.
    GetObj(0).rank->text = kUnknownPlace;
    GetObj(0).badge->sprite = nullptr;
}

void UiRankingPanel::OnFrame() {
    if (isLoad) load->Turn(kSpinnerStep);
}

bool UiRankingPanel::IsLoad() const {
    return !GameMananger::Get().m_RankData().rank_data.empty();
}

// Creates the rows up to the index, inactive at first; the row already in the list becomes row 0.
// The returned reference holds until a later call makes the vector grow.
UiRankingPanel::Data& UiRankingPanel::GetObj(int index) {
    while (std::ssize(datas) <= index) {
        Node& first = Rect->Child(0);
        Node& row = datas.empty() ? first : Rect->Instantiate(first.Source());
        row.name = "Row" + std::to_string(datas.size() + 1);
        row.SetActive(false);
        datas.emplace_back(row);
    }
    return datas[index];
}

Routine UiRankingPanel::Instance() {
    isLoad = false;
    load->SetActive(false);
    // A copy, because the routine pauses between rows and the list must not change under it.
    const ClassEnum::RankData board = GameMananger::Get().m_RankData();
    const int shown = static_cast<int>(std::min<std::size_t>(board.rank_data.size(), kMostRows));
    // Hides rows left over from a longer list.
    HideRowsFrom(shown);

    for (int i = 0; i < shown; ++i) {
        DropIn(i, board.rank_data[i], board.rank_data[i].name == board.user_rank_data.name);
        // As long as the scaling of one row, so a row is full size before the next starts; 31 rows
        // take about 3.1 seconds.
        co_await Seconds{kDropInSeconds};
    }
    // Requires a full list: with fewer rows, the two that get overwritten might not exist or would
    // be hidden.
    if (shown == kMostRows && IsOutsideTheTop(board.user_rank_data.rank)) EndWithOwnEntry(board.user_rank_data);
}

// Resets the own mark and the separator as well, since the row may have carried either in an
// earlier showing. It is scaled to zero before it is activated, so it does not flash at full size.
void UiRankingPanel::DropIn(int index, const ClassEnum::PlayerRank& entry, bool own) {
    Data& row = GetObj(index);
    row.SetText(entry.name, entry.score, entry.avatar, std::to_string(index + 1));
    row.badge->sprite = index < std::ssize(badges) ? badges[index] : nullptr;
    row.SetOwn(own);
    row.SetSeparator(false);
    row.obj->SetLocalScale(0);
    row.obj->SetActive(true);
    tween::Scale(*row.obj, 1, kDropInSeconds);
}

// For a player at place 57, rows 1 to 29 stay, the thirtieth turns into the gap and the
// thirty-first shows 57. Both rows must have been dropped in before.
void UiRankingPanel::EndWithOwnEntry(const ClassEnum::mData& own) {
    Data& gap = datas[kMostRows - 2];
    gap.SetOwn(false);
    gap.SetSeparator(true);

    Data& last = datas[kMostRows - 1];
    last.SetText(own.name, own.score, own.avatar, own.rank);
    last.SetOwn(true);
}

// A start beyond the rows made so far hides nothing.
void UiRankingPanel::HideRowsFrom(int first) {
    for (Data& row : datas | std::views::drop(first)) row.obj->SetActive(false);
}
