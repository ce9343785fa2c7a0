/*
 * SVG attribute text becomes numbers, affine maps and point lists. Scanner consumes the text from
 * the left and drops separators as it goes; the transform reader and Pen both draw on it. Pen
 * carries the current point and the last control point from command to command and flattens curves
 * and arcs into short lines. Malformed transforms and paths throw a ContentError, whereas
 * svg_numbers just stops at the first thing that is no number.
 */
#include "platform/graphics/svg_geometry.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numbers>
#include <optional>

#include "platform/content/node.h"

namespace hedgerow {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr int points_per_curve = 32;

/// Reads the letters and numbers of an attribute from left to right.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) { skip(0); }

    bool done() const { return rest_.empty(); }
    bool at_letter() const { return !done() && std::isalpha(static_cast<unsigned char>(rest_.front())); }

    char character() {
        if (done()) fail();
        const char first = rest_.front();
        skip(1);
        return first;
    }

    std::optional<float> maybe_number() {
        float value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        // Nothing is consumed on failure, so the caller can go on reading at the same place.
        if (error != std::errc{}) return std::nullopt;
        // Parsing ends where the number does, so "10-5" gives 10 and then -5 without a separator.
        skip(end - rest_.data());
        return value;
    }

    float number() {
        const std::optional<float> value = maybe_number();
        if (!value) fail();
        return *value;
    }

    // Braces guarantee evaluation from left to right, so x is read before y; the lists of points
    // in Pen::follow rely on this too.
    Vec2 point() { return {number(), number()}; }

    std::vector<float> numbers() {
        std::vector<float> values;
        while (const std::optional<float> value = maybe_number()) values.push_back(*value);
        return values;
    }

private:
    void skip(std::size_t count) {
        // Brackets count as separators, which reduces "translate(3,4)" to a name and two numbers.
        // The plus is skipped because from_chars does not accept it as a sign.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n,()+", count), rest_.size()));
    }

    [[noreturn]] void fail() const {
        throw ContentError(fmt::format("a number is missing before '{}'", rest_.substr(0, 20)));
    }

    std::string_view rest_;
};

Affine transform_step(const std::string& name, const std::vector<float>& v) {
    const auto is = [&](std::string_view wanted, std::size_t count) {
        return name == wanted && v.size() == count;
    };
    if (is("translate", 1)) return Affine::of({v[0], 0});
    if (is("translate", 2)) return Affine::of({v[0], v[1]});
    // With one number front and back are the same element, so both axes scale alike.
    if (is("scale", 1) || is("scale", 2)) return Affine::of({}, 0, {v.front(), v.back()});
    if (is("rotate", 1)) return Affine::of({}, v[0]);
    // Moves the centre to the origin, turns, and moves back; the right-hand map applies first.
    if (is("rotate", 3)) return Affine::of({v[1], v[2]}, v[0]) * Affine::of({-v[1], -v[2]});
    if (is("skewX", 1)) return {{1, 0}, {std::tan(v[0] * pi / 180), 1}, {}};
    if (is("skewY", 1)) return {{1, std::tan(v[0] * pi / 180)}, {0, 1}, {}};
    if (is("matrix", 6)) return {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}};
    throw ContentError(fmt::format("there is no transform '{}' of {} numbers", name, v.size()));
}

/// Follows the commands of a path.
class Pen {
public:
    explicit Pen(std::string_view data) : input_(data) {}

    std::vector<std::vector<Vec2>> trace() && {
        char command = 0;
        while (!input_.done()) {
            // Without a new letter the command returned by follow applies again to the next
            // numbers.
            if (input_.at_letter()) command = input_.character();
            command = follow(command);
        }
        return std::move(strokes_);
    }

private:
    /// Gives the command that further numbers would belong to.
    char follow(char command) {
        const bool relative = std::islower(command);
        // Fixed before any number is read, so all points of a relative curve count from where it
        // starts.
        const Vec2 base = relative ? at_ : Vec2{};
        const auto next = [&] { return base + input_.point(); };
        const int letter = std::toupper(command);
        if (strokes_.empty() && letter != 'M') throw ContentError("a path does not begin with a move");

        // clang-format off
        switch (letter) {
            // Pairs after the first one of a move are lines: "M0 0 5 5" draws from 0,0 to 5,5.
            case 'M': strokes_.emplace_back(); line_to(next()); return relative ? 'l' : 'L';
            // Returns no command, so numbers right after a close reach the default case and throw.
            case 'Z': line_to(strokes_.back().front()); return 0;
            case 'L': line_to(next()); break;
            case 'H': line_to({base.x + input_.number(), at_.y}); break;
            case 'V': line_to({at_.x, base.y + input_.number()}); break;
            case 'C': curve_through({next(), next(), next()}); break;
            case 'S': curve_through({mirrored_control(), next(), next()}); break;
            case 'Q': curve_through({next(), next()}); break;
            case 'T': curve_through({mirrored_control(), next()}); break;
            case 'A': arc(base); break;
            default: throw ContentError("a path has an unknown command or a number too many");
        }
        // clang-format on
        return command;
    }

    // With the pen at 10,0 and the control point at 8,3 this gives 12,-3. After a straight line
    // the control point equals the pen's position, and so does its mirror image.
    Vec2 mirrored_control() const { return at_ * 2 - control_; }

    void line_to(Vec2 point) { strokes_.back().push_back(control_ = at_ = point); }

    /// A Bézier curve: its control points, then its end.
    void curve_through(std::vector<Vec2> controls) {
        controls.insert(controls.begin(), at_);
        std::vector<Vec2> hull;
        for (float step = 1; step <= points_per_curve; ++step) {
            // Repeatedly blends neighbours until one point is left, which serves quadratic and
            // cubic curves alike. Each step starts from a fresh copy of the controls.
            for (hull = controls; hull.size() > 1; hull.pop_back()) {
                for (std::size_t i = 0; i + 1 < hull.size(); ++i) {
                    hull[i] = lerp(hull[i], hull[i + 1], step / points_per_curve);
                }
            }
            line_to(hull.front());
        }
        // Set after the loop, because line_to overwrites control_ with every point.
        control_ = controls[controls.size() - 2];
    }

    void arc(Vec2 base) {
        const Vec2 radii{std::abs(input_.number()), std::abs(input_.number())};
        const Affine from_circle = Affine::of({}, input_.number(), radii);
        // Flags are single characters and may touch what follows: in "0110" they are 0 and 1, and
        // the end point starts with 10.
        const bool large = input_.character() == '1';
        const bool clockwise = input_.character() == '1';
        const Vec2 end = base + input_.point();
        if (radii.x == 0 || radii.y == 0 || end == at_) return line_to(end);

        // Worked out where the ellipse is a unit circle, which grows when it cannot span the chord.
        const Vec2 start = from_circle.inverse()(at_);
        const Vec2 half_chord = (from_circle.inverse()(end) - start) * 0.5f;
        // Capping at 1 turns a chord that is too long into a half circle around its middle.
        const float half_angle = std::asin(std::min(half_chord.length(), 1.0f));
        // A half chord of 0.5 gives a half angle of 30 degrees, so the sweep is 60 degrees, or 300
        // for the large arc; its sign gives the direction.
        const float sweep = 2 * (large ? pi - half_angle : half_angle) * (clockwise ? 1 : -1);
        // The tangent changes sign with the large and the direction flag, which puts the centre on
        // the matching side of the chord.
        const Vec2 to_centre = half_chord + Vec2{-half_chord.y, half_chord.x} * (1 / std::tan(sweep / 2));
        for (float step = 1; step < points_per_curve; ++step) {
            const Affine turn = Affine::of(start + to_centre, sweep * 180 / pi * step / points_per_curve);
            line_to(from_circle(turn(to_centre * -1)));
        }
        // The given end is used as it stands, so rounding does not carry over into the next
        // command.
        line_to(end);
    }

    Scanner input_;
    std::vector<std::vector<Vec2>> strokes_;
    Vec2 at_;
    Vec2 control_;
};

}  // namespace

std::vector<float> svg_numbers(std::string_view text) {
    return Scanner(text).numbers();
}

Affine svg_transform(std::string_view text) {
    Affine whole;
    for (Scanner input(text); !input.done();) {
        std::string name;
        while (input.at_letter()) name += input.character();
        // The last step listed applies first: "translate(10 0) scale(2)" takes x = 3 to 16. Text
        // without a valid name throws in transform_step, so the loop cannot stall.
        whole = whole * transform_step(name, input.numbers());
    }
    return whole;
}

std::vector<std::vector<Vec2>> svg_path_points(std::string_view data) {
    return Pen(data).trace();
}

}  // namespace hedgerow
