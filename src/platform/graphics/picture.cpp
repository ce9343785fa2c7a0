/*
 * Turns a drawing, or one group of it, into markup for the rasteriser together with its measured
 * extent. The self-contained Drawing is parsed into an SvgFile, which refuses what cannot be
 * drawn, rewrites what the rasteriser gets wrong and moves the gradients out of the tree.
 * Picture::load then copies the visible shapes of the chosen group into a fresh document, lets
 * InkMeasure walk that copy, and joins gradients and shapes into the final markup. Measuring the
 * copy rather than the file keeps hidden parts out of the ink box.
 */
#include "platform/graphics/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <utility>

#include "platform/graphics/cropping.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/svg_geometry.h"

namespace hedgerow {
namespace {

using Element = pugi::xml_node;

bool is(Element element, std::string_view name) {
    return element.name() == name;
}

bool is_gradient(Element element) {
    return is(element, "linearGradient") || is(element, "radialGradient");
}

bool says(Element element, const char* attribute, std::string_view value) {
    return element.attribute(attribute).value() == value;
}

// Creates the attribute when it is missing; an existing one is replaced and moves to the end.
void set(Element element, const char* attribute, const std::string& value) {
    element.remove_attribute(attribute);
    element.append_attribute(attribute) = value.c_str();
}

/// The attribute of the element, or of the nearest ancestor that has it.
pugi::xml_attribute inherited(Element element, const char* attribute) {
    while (element && !element.attribute(attribute)) element = element.parent();
    // Once the ancestors run out the element is null and so is the attribute, which lets callers
    // supply a default through as_string or as_float.
    return element.attribute(attribute);
}

std::string markup(Element element) {
    std::ostringstream text;
    // Given a document, this prints its children without any wrapper.
    element.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// Any shape's outline as path data; empty for what is not a shape.
std::string path_data(Element shape) {
    const auto number = [&](const char* attribute) { return shape.attribute(attribute).as_float(); };
    const auto ellipse = [&](float rx, float ry) {
        // Two half arcs, because a single arc that ends where it starts draws nothing. A circle at
        // 10 20 with radius 5 becomes M10 20m5 0a5 5 0 0 0 -10 0a5 5 0 0 0 10 0. The first move
        // leaves a lone point at the centre, which cannot widen the measured box.
        return fmt::format("M{0} {1}m{2} 0a{2} {3} 0 0 0 {4} 0a{2} {3} 0 0 0 {5} 0", number("cx"),
                           number("cy"), rx, ry, -2 * rx, 2 * rx);
    };
    if (is(shape, "circle")) return ellipse(number("r"), number("r"));
    if (is(shape, "ellipse")) return ellipse(number("rx"), number("ry"));
    // Further number pairs after a move count as lines, so the points can follow the M unchanged.
    if (is(shape, "polyline")) return fmt::format("M{}", shape.attribute("points").value());
    if (is(shape, "polygon")) return fmt::format("M{}z", shape.attribute("points").value());
    if (is(shape, "line")) {
        return fmt::format("M{} {} {} {}", number("x1"), number("y1"), number("x2"), number("y2"));
    }
    if (is(shape, "rect")) {
        return fmt::format("M{} {}h{}v{}h{}z", number("x"), number("y"), number("width"), number("height"),
                           -number("width"));
    }
    // A group has no d attribute and gives an empty string, which yields no strokes.
    return shape.attribute("d").value();
}

/// The rasteriser throws streaks across the picture from dashes that follow a curve, but not straight pieces.
void straighten_if_dashed(Element shape) {
    if (inherited(shape, "stroke-dasharray").as_string("none") == std::string_view("none")) return;
    const std::string outline = path_data(shape);
    // Outlines without curve commands, such as a rect or a polygon, keep their element as it is.
    if (outline.find_first_of("AaCcQqSsTt") == std::string::npos) return;

    std::string pieces;
    for (const std::vector<Vec2>& stroke : svg_path_points(outline)) {
        char command = 'M';
        for (const Vec2 point : stroke) {
            // The exchange gives M for the first point of a stroke and L for the others.
            pieces += fmt::format("{}{:.2f} {:.2f}", std::exchange(command, 'L'), point.x, point.y);
        }
    }
    // Renamed only after path_data has read the outline, since that depends on the old element
    // name.
    shape.set_name("path");
    set(shape, "d", pieces);
}

/// A parsed SVG file, restated in the terms that the rasteriser gets right.
class SvgFile {
public:
    std::string name;
    Box view_box;
    // Markup of all gradients in the order they were met; they are no longer in the document.
    std::string gradients;

    static SvgFile load(const Library& library, const std::string& name) {
        return SvgFile(name, library.get<Drawing>(name).svg);
    }

    /// A group that holds all the shapes.
    Element root() const { return document_.document_element(); }

private:
    SvgFile(std::string file_name, const std::string& text) : name(std::move(file_name)) {
        document_.load_string(text.c_str());
        const std::vector<float> box = svg_numbers(root().attribute("viewBox").value());
        if (!is(root(), "svg") || box.size() != 4) throw ContentError("it is not an SVG with a viewBox");
        // From origin and size to corners: "10 20 100 50" becomes 10,20 to 110,70.
        view_box = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
        // Must precede restate, which does not accept an svg element and so refuses nested ones.
        root().set_name("g");
        restate(root(), 1);
    }

    void restate(Element element, float outer_opacity) {
        refuse_undrawable(element);
        straighten_if_dashed(element);
        // The rasteriser lets an inner opacity replace the outer one.
        const float opacity = outer_opacity * element.attribute("opacity").as_float(1);
        // Products are written where an opacity already stands: 0.5 inside 0.5 becomes 0.250.
        // Elements without one merely pass the product down.
        if (element.attribute("opacity")) set(element, "opacity", fmt::format("{:.3f}", opacity));

        for (Element child = element.first_child(), next; child; child = next) {
            // Fetched early, because the child may be removed below.
            next = child.next_sibling();
            // Text inside a title has no element name and would be refused. The recursion has to
            // run before the removal, as it is what gathers the gradients inside a defs.
            if (child.type() == pugi::node_element) restate(child, opacity);
            if (is_gradient(child)) gather_gradient(child);
            if (is_gradient(child) || is(child, "defs")) element.remove_child(child);
        }
    }

    static void refuse_undrawable(Element element) {
        static const std::set<std::string_view> known{
            "g",       "path", "rect",           "circle",         "ellipse", "line",  "polyline",
            "polygon", "defs", "linearGradient", "radialGradient", "stop",    "title", "desc"};
        if (!known.contains(element.name())) {
            throw ContentError(fmt::format("<{}> cannot be drawn", element.name()));
        }
        // Measuring reads plain attributes, so a stroke width set through style would go
        // unnoticed.
        for (const char* attribute : {"filter", "mask", "clip-path", "style"}) {
            if (element.attribute(attribute)) {
                throw ContentError(fmt::format("the attribute '{}' cannot be drawn", attribute));
            }
        }
    }

    /// The rasteriser wants a gradient before its uses, and takes a bare fraction of a shape for pixels.
    void gather_gradient(Element gradient) {
        for (const char* coordinate : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            const pugi::xml_attribute value = gradient.attribute(coordinate);
            const bool bare = value && !std::string_view(value.value()).ends_with('%');
            // Fractions of the shape become percentages, 0.5 turning into 50.00%; coordinates in
            // user space really are pixels and stay.
            if (bare && !says(gradient, "gradientUnits", "userSpaceOnUse")) {
                set(gradient, coordinate, fmt::format("{:.2f}%", value.as_float() * 100));
            }
        }
        gradients += markup(gradient);
    }

    pugi::xml_document document_;
};

/// Copies `group` inside empty copies of its ancestors, which hand down their transforms and attributes.
Element copy_with_ancestors(Element group, pugi::xml_document& into) {
    // The recursion climbs to the outermost element first, so the copies are created from the
    // outside in, and the innermost one is returned to be filled.
    const bool outermost = group.parent() == group.root();
    Element copy = (outermost ? into.root() : copy_with_ancestors(group.parent(), into)).append_child("g");
    for (const pugi::xml_attribute attribute : group.attributes()) copy.append_copy(attribute);
    // Dropped at each level, so a group can be pictured although it or an ancestor is hidden.
    copy.remove_attribute("display");
    return copy;
}

void copy_shown_children(Element group, Element into) {
    for (const Element child : group.children()) {
        if (child.type() != pugi::node_element || says(child, "display", "none")) continue;
        Element copy = into.append_copy(child);
        // append_copy is deep; emptying the copy leaves the attributes, and the recursion adds
        // back just the shown children.
        copy.remove_children();
        copy_shown_children(child, copy);
    }
}

/// The tip of the mitre at `corner`, unless the corner is so sharp that it is cut off.
Vec2 mitre_tip(Vec2 before, Vec2 corner, Vec2 after, float half_width, float limit) {
    // Divides by both distances, so neighbouring points must differ; InkMeasure::add merges
    // coinciding ones beforehand.
    const Vec2 in = (corner - before) * (1 / distance(corner, before));
    const Vec2 out = (after - corner) * (1 / distance(after, corner));
    // Half the length of the summed directions is the sine of half the angle between the two
    // lines. For 0,0 to 10,0 to 10,10 with half width 1 it is 0.707, and the tip lies at 11,-1.
    const float sine_of_half = (in + out).length() / 2;
    const Vec2 outward = in - out;
    // A mitre is 1 / sine times as long as the stroke is wide, so limit 4 cuts corners below about
    // 29 degrees. On a nearly straight line outward has no usable direction to divide by.
    if (sine_of_half * limit < 1 || outward.length() < 0.01f) return corner;
    return corner + outward * (half_width / sine_of_half / outward.length());
}

/// Grows a box around shapes and their strokes.
class InkMeasure {
public:
    /// With a pixel to spare for smooth edges.
    Box box() const { return box_ ? box_->grown(1) : Box{}; }

    void add(Element element, const Affine& outer) {
        const Affine placement = outer * svg_transform(element.attribute("transform").value());
        for (std::vector<Vec2>& points : svg_path_points(path_data(element))) {
            for (Vec2& point : points) point = placement(point);
            // Done after the mapping, so that points which a small scale pushes together are
            // merged too.
            points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
            add_outline(element, points, half_stroke(element, placement));
        }
        for (const Element child : element.children()) add(child, placement);
    }

private:
    static bool coincide(Vec2 a, Vec2 b) { return distance(a, b) < 0.001f; }

    static float half_stroke(Element shape, const Affine& placement) {
        if (inherited(shape, "stroke").as_string("none") == std::string_view("none")) return 0;
        // Under uneven scaling the longer axis counts, so the box may come out too large but not
        // too small. Width 2 at scale 3 gives a half width of 3.
        const float scale = std::max(placement.x_axis.length(), placement.y_axis.length());
        return inherited(shape, "stroke-width").as_float(1) * scale / 2;
    }

    void add_outline(Element shape, std::vector<Vec2> points, float half_width) {
        const auto has = [&](const char* attribute, std::string_view value) {
            return inherited(shape, attribute).value() == value;
        };
        // The corner of a square cap lies half a width along and half a width across from the end.
        const float reach = has("stroke-linecap", "square") ? half_width * std::sqrt(2.0f) : half_width;
        for (const Vec2 point : points) add_point(point, reach);
        // Round joins stay within the reach already added, and fewer than three points have no
        // corner.
        if (has("stroke-linejoin", "round") || points.size() < 3) return;

        // Repeating the second point of a closed outline makes the loop visit the corner where it
        // starts and ends.
        if (coincide(points.front(), points.back())) points.push_back(points[1]);
        const float limit = inherited(shape, "stroke-miterlimit").as_float(4);
        for (std::size_t i = 2; i < points.size(); ++i) {
            // No reach here, since the tip already includes the stroke's half width.
            add_point(mitre_tip(points[i - 2], points[i - 1], points[i], half_width, limit), 0);
        }
    }

    void add_point(Vec2 point, float reach) {
        const Box added = Box{point, point}.grown(reach);
        // The first point starts the box by itself; a default box would pull the origin in.
        const Box old = box_.value_or(added);
        box_ = {{std::min(old.min.x, added.min.x), std::min(old.min.y, added.min.y)},
                {std::max(old.max.x, added.max.x), std::max(old.max.y, added.max.y)}};
    }

    std::optional<Box> box_;
};

Element find_group(const SvgFile& file, const std::string& id) {
    // Searches at every depth and regardless of display. Written-out uses are groups by now, so
    // they can be named as well.
    const Element group = file.root().find_node([&](Element e) { return is(e, "g") && says(e, "id", id); });
    if (!group) throw ContentError(fmt::format("there is no group '{}'", id));
    return group;
}

}  // namespace

Picture Picture::load(const Library& library, const std::string& name) {
    const std::size_t mark = name.find('#');
    const bool whole = mark == std::string::npos;
    const std::string path = name.substr(0, mark);
    library.get<Drawing>(path);  // Its errors name their own file, which may be a lender's.
    try {
        const SvgFile& file = library.get<SvgFile>(path);
        const Element group = whole ? file.root() : find_group(file, name.substr(mark + 1));
        pugi::xml_document shapes;
        copy_shown_children(group, copy_with_ancestors(group, shapes));

        InkMeasure measure;
        measure.add(shapes.document_element(), {});
        // A whole file shows nothing beyond its view box, while a group keeps its full ink even
        // where it sticks out.
        const Box ink = whole ? common_part(measure.box(), file.view_box) : measure.box();
        return {name, "<defs>" + file.gradients + "</defs>" + markup(shapes), whole ? file.view_box : ink,
                ink};
    } catch (const ContentError& error) {
        // Errors from parsing, restating and measuring do not know their file, so its name is
        // added here.
        throw ContentError(fmt::format("{}.svg: {}", path, error.what()));
    }
}

}  // namespace hedgerow
