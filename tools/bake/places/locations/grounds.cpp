/*
 * Finds room for props around the routes through a place and sets them down there. The constructor
 * turns the routes into a rounded lane, a dense trail of way points and a list of stops, which the
 * other methods read. Furnish and LineLane test their footprints with HasRoomFor and add what they
 * place to `taken_`, so whichever runs first has first choice of the ground. Floodlight, MarkLane,
 * Foregrounds and Scatter neither consult nor extend that list.
 */
#include "bake/places/locations/grounds.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int kTries = 120;
constexpr float kLaneClearance = 1.3f;
/// What one cannot see over keeps this much farther from the way: through the battle camera's narrow view, a stack of
/// crates beside the way would fill the view of the walk past it.
constexpr float kSightClearance = 2.0f;
/// Lets a soldier pass between two props.
constexpr float kGangway = 0.9f;

/// Nothing stands in a stop's view nearer than `kClearForeground`, and nothing tall in the middle of it nearer than
/// `kClearField`.
constexpr float kClearForeground = 7;
constexpr float kViewYaw = 20;
constexpr float kClearField = 14.5f;
constexpr float kFieldYaw = 9;

// Replaces each corner by three points. Where legs over 4 m meet at a right angle, the outer two
// lie 1.6 m along the legs and the middle one 0.57 m from the corner. The indices run past the
// last point, so `Route::At` has to wrap round.
std::vector<Vec3> RoundedLoop(const Route& route) {
    constexpr float kCornerCut = 1.6f;
    std::vector<Vec3> line;
    for (std::size_t i = 1; i <= route.points.size(); ++i) {
        const Vec3 corner = route.At(i).position;
        const auto towards = [&](Vec3 other) {
            // On legs under 4 m the cap of 0.4 takes over and leaves a fifth of the leg between
            // its two cuts; 1.6 m from both ends of a 3 m leg would cross over.
            return Lerp(corner, other, std::min(0.4f, kCornerCut / glm::distance(corner, other)));
        };
        const Vec3 before = towards(route.At(i - 1).position);
        const Vec3 after = towards(route.At(i + 1).position);
        line.insert(line.end(), {before, Lerp(corner, Lerp(before, after, 0.5f), 0.5f), after});
    }
    return line;
}

Vec3 Ahead(const Stop& stop, float yaw, float range) {
    return stop.eye - kUp * kEyeHeight + Along(stop.heading + yaw) * range;
}

/// Adds `point` to `claimed`, unless one of them is within `apart`.
bool Claim(std::vector<Vec3>& claimed, Vec3 point, float apart) {
    if (std::ranges::any_of(claimed, [&](Vec3 other) { return glm::distance(point, other) < apart; })) return false;
    claimed.push_back(point);
    return true;
}

// Turns the point into the stop's own frame, where z is the distance ahead and x the distance
// aside. The radius widens the wedge sideways only; the depth limit applies to the point itself.
bool ReachesInto(const Stop& stop, float yaw, float range, Vec3 point, float radius) {
    const Vec3 seen = FromEuler({0, -stop.heading, 0}) * (point - stop.eye);
    return seen.z > 0 && seen.z < range && std::abs(seen.x) < seen.z * std::tan(glm::radians(yaw)) + radius;
}

}  // namespace

/// A kind of prop, and the part of a stop's view that should hold one.
struct Grounds::Want {
    struct Shape {
        Vec3 halfLine{0};
        float radius = 0;
        bool blocksSight = false;
    };
    static constexpr Shape kLow{{0.9f, 0, 0}, 0.55f, false};
    // The line is short but not zero, because HasRoomFor normalizes it. With the radius added at
    // both ends it covers 2.2 m by 2 m.
    static constexpr Shape kTall{{0.1f, 0, 0}, 1, true};
    static constexpr Shape kBig{{0, 0, 1.4f}, 1.4f, true};

    Shape shape;
    Vec2 yaws{0};
    Vec2 ranges{0};
};

// Needs at least one route, as the lane comes from the front one. `survey_` is made from
// `buildings_`, so the header has to go on declaring `buildings_` first.
Grounds::Grounds(Site place, const PlaceRoutes& routes)
    : place_(place), buildings_(place.Built()), survey_(buildings_), lane_(RoundedLoop(routes.routes.front())) {
    for (const Route& route : routes.routes) {
        for (std::size_t i = 1; i <= route.points.size(); ++i) {
            const Waypoint& point = route.At(i);
            std::ranges::copy(PointsBetween(route.At(i - 1).position, point.position, 0.5f), std::back_inserter(way_));
            if (point.isStop) stops_.push_back({point.position + kUp * kEyeHeight, point.heading});
        }
    }
}

void Grounds::Furnish(const Cover& cover) {
    // The counter lives in the returned Prop, which Supply takes by reference, so all stops
    // advance the same one; a copy would count on its own. A list must not be empty when its turn
    // comes.
    const auto inTurn = [](const std::vector<Prop>& props) -> Prop {
        return [&props, next = std::size_t{0}](Site at) mutable { props[next++ % props.size()](at); };
    };
    const Prop low = inTurn(cover.low);
    const Prop tall = inTurn(cover.tall);
    const Prop big = inTurn(cover.big);
    const auto sideOf = [](std::size_t stop) { return stop % 2 ? 1.0f : -1.0f; };
    // Big pieces go first for all stops, while there is still room for them. Sides alternate: stop
    // 0 looks for its big prop at -14 to -26 degrees and a tall one at 12 to 22, stop 1 the other
    // way round.
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        Supply(stops_[i], {Want::kBig, Vec2(14, 26) * sideOf(i), {11, 18}}, big);
        Supply(stops_[i], {Want::kTall, Vec2(-12, -22) * sideOf(i), {9.5f, 15}}, tall);
    }
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        Supply(stops_[i], {Want::kLow, Vec2(0, 14) * sideOf(i), {8, 11}}, low);
        Supply(stops_[i], {Want::kLow, Vec2(0, -14) * sideOf(i), {10.5f, 14.5f}}, low);
        Supply(stops_[i], {Want::kTall, Vec2(12, 24) * sideOf(i), {9.5f, 17}}, tall);
        Supply(stops_[i], {Want::kTall, {-13, 13}, {15.5f, 20}}, tall);
    }
}

/// Neighbouring stops share what lies in both their views. Where there is no room, the stop goes without.
void Grounds::Supply(const Stop& stop, const Want& want, const Prop& prop) {
    // The radius test leaves out the thin posts of LineLane. Tall and big props both block sight,
    // so one can satisfy a want for the other.
    const auto serves = [&](const Footprint& other) {
        // Works with the ends in either order, as Furnish mirrors them: for -14 and -26, a value
        // of -18 gives -4 * 8 = -32, inside, and -10 gives 4 * 16 = 64, outside.
        const auto isWithin = [](float value, Vec2 ends) { return (value - ends.x) * (value - ends.y) <= 0; };
        return other.blocksSight == want.shape.blocksSight && other.radius >= Want::kLow.radius &&
               isWithin(stop.AnglesTo(other.Centre()).x, want.yaws) &&
               isWithin(glm::distance(Ahead(stop, 0, 0), other.Centre()), want.ranges);
    };
    if (std::ranges::any_of(taken_, serves)) return;
    Dice& dice = place_.Luck();
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const float yaw = dice.Between(want.yaws.x, want.yaws.y);
        const Vec3 centre = Ahead(stop, yaw, dice.Between(want.ranges.x, want.ranges.y));
        const float heading = stop.heading + dice.Between(-22, 22);
        const Vec3 halfLine = FromEuler({0, heading, 0}) * want.shape.halfLine;
        const Footprint footprint{centre - halfLine, centre + halfLine, want.shape.radius, want.shape.blocksSight};
        if (!HasRoomFor(footprint)) continue;
        taken_.push_back(footprint);
        return prop(place_.At(centre.x, centre.z, heading));
    }
}

bool Grounds::HasRoomFor(const Footprint& footprint) const {
    const float radius = footprint.radius;
    const auto isInTheWay = [&](Vec3 point) {
        const auto spoilsView = [&](const Stop& stop) {
            return ReachesInto(stop, kViewYaw, kClearForeground, point, radius) ||
                   (footprint.blocksSight && ReachesInto(stop, kFieldYaw, kClearField, point, radius));
        };
        const auto crowds = [&](const Footprint& other) {
            const float distance = std::min({glm::distance(point, other.from), glm::distance(point, other.Centre()),
                                             glm::distance(point, other.to)});
            return distance < radius + other.radius + kGangway;
        };
        // A low prop's line keeps 0.55 + 1.3 = 1.85 m from the way, a tall one's 1 + 1.3 + 2 = 4.3
        // m.
        const float clearance = kLaneClearance + (footprint.blocksSight ? kSightClearance : 0);
        return DistanceToLane(point) < radius + clearance || std::ranges::any_of(stops_, spoilsView) ||
               std::ranges::any_of(taken_, crowds);
    };
    const Vec3 overhang = glm::normalize(footprint.to - footprint.from) * radius;
    return std::ranges::none_of(PointsBetween(footprint.from, footprint.to, 0.7f), isInTheWay) &&
           IsOpenGround(footprint.Centre()) &&
           survey_.CanWalk(footprint.from - overhang, footprint.to + overhang, radius);
}

bool Grounds::IsOpenGround(Vec3 point) const {
    constexpr float kAboveAllRoofs = 40;
    // Judges the top surface found from 40 m up, so ground beneath a roof or a bridge deck is not
    // open. Where nothing is found, `kUp` stands in, and its height of 1 fails the test.
    return survey_.TopBelow(point + kUp * kAboveAllRoofs).value_or(kUp).y < 0.1f;
}

float Grounds::DistanceToLane(Vec3 point) const {
    // Measures to `way_`, so all routes count, not just the lane. It must hold at least one point:
    // the minimum of an empty range is undefined.
    return glm::distance(point, std::ranges::min(way_, {}, [&](Vec3 other) { return glm::distance(point, other); }));
}

void Grounds::LineLane(float spacing, float offset, const Prop& prop) {
    constexpr float kRadius = 0.25f;
    float sinceLast = spacing;
    for (std::size_t i = 1; i < lane_.size(); ++i) {
        const float outwards = HeadingTowards(lane_[i - 1], lane_[i]) + 90;
        for (const Vec3& point : PointsBetween(lane_[i - 1], lane_[i], 1)) {
            if (++sinceLast < spacing) continue;
            const Vec3 foot = point + Along(outwards) * offset;
            const Footprint footprint{foot, foot + kForward * 0.01f, kRadius, true};
            // Stricter than HasRoomFor, which beyond 7 m guards only the middle 9 degrees to each
            // side: here the full 20 degrees stay free out to 14.5 m.
            const auto splitsView = [&](const Stop& stop) { return ReachesInto(stop, kViewYaw, kClearField, foot, 0); };
            if (!HasRoomFor(footprint) || std::ranges::any_of(stops_, splitsView)) continue;
            taken_.push_back(footprint);
            prop(place_.At(foot.x, foot.z, HeadingTowards(point, foot)));
            sinceLast = 0;
            offset = -offset;
            break;
        }
    }
}

void Grounds::Floodlight(Color pool) const {
    constexpr float kRange = 9;
    constexpr float kHeight = 5;
    constexpr float kReach = 13;
    std::vector<Vec3> lit;
    for (const Stop& stop : stops_) {
        const Vec3 middle = Ahead(stop, 0, kRange);
        if (Claim(lit, middle, kReach / 2)) place_.Light(middle + kUp * kHeight, pool, kReach);
    }
}

void Grounds::MarkLane(float offset, float width, Color color, int layer) const {
    const auto at = [&](std::size_t i) { return lane_[i % lane_.size()]; };
    // Offsets the point square to the mean direction of the two legs that meet there. Neighbouring
    // pieces compute the same edge, so the band has no gaps at bends.
    const auto edge = [&](std::size_t i, float side) {
        const Vec3 along = glm::normalize(at(i + 1) - at(i)) + glm::normalize(at(i) - at(i - 1));
        const Vec3 point = at(i) + Along(HeadingTowards(Vec3(0), along) + 90) * (offset + side * width / 2);
        return Vec2(point.x, point.z);
    };
    // Begins at 1 because `edge` also reads the point before, and an unsigned 0 - 1 would wrap to
    // a huge index.
    for (std::size_t i = 1; i <= lane_.size(); ++i)
        place_.Mark({edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)}, color, layer);
}

void Grounds::Foregrounds(const std::vector<Prop>& details) const {
    constexpr float kApart = 1.8f;
    // Each is a yaw and a range. The gun hides the ground on the right.
    constexpr Vec2 kPlaces[] = {{-9, 4.6f}, {5, 6.8f}};
    std::vector<Vec3> laid;
    for (const Stop& stop : stops_) {
        for (const Vec2& place : kPlaces) {
            const Vec3 point = Ahead(stop, place.x, place.y);
            // Claim has already added the point, so `laid.size()` is 1 for the first detail: a
            // list of three is laid in the order 1, 2, 0.
            if (Claim(laid, point, kApart))
                details[laid.size() % details.size()](place_.At(point.x, point.z, stop.heading));
        }
    }
}

void Grounds::Scatter(float square, float share, float reach, const Prop& prop) const {
    Dice& dice = place_.Luck();
    const Bounds bounds = BoundsOf(way_);
    for (float x = bounds.min.x - reach; x < bounds.max.x + reach; x += square) {
        for (float z = bounds.min.z - reach; z < bounds.max.z + reach; z += square) {
            // Shifts the point by at most a seventh of the square each way. Neighbours thus stay
            // at least 5/7 of a square apart, and half of that, 0.357, is where the limit of a
            // third comes from. Both numbers are drawn even for squares that stay empty.
            const Vec3 shift{dice.Between(-1, 1), 0, dice.Between(-1, 1)};
            const Vec3 point = Vec3(x, 0, z) + shift * square / 7.0f;
            if (dice.Chance(share) && DistanceToLane(point) < reach && IsOpenGround(point))
                prop(place_.At(point.x, point.z));
        }
    }
}

}  // namespace bake
