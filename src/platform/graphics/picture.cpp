#include "platform/graphics/picture.h"

#include <pugixml.hpp>
#include <sstream>

namespace hedgerow {

Picture Picture::load(const Library& library, const std::string& name) {
    Picture picture{name, library.read_file(name + ".svg")};
    pugi::xml_document document;
    document.load_string(picture.svg.c_str());
    Vec2 size;
    std::istringstream view_box(document.child("svg").attribute("viewBox").value());
    if (!(view_box >> picture.bounds.min.x >> picture.bounds.min.y >> size.x >> size.y)) {
        throw ContentError("'" + name + ".svg' is not an SVG with a viewBox");
    }
    picture.bounds.max = picture.bounds.min + size;
    return picture;
}

}  // namespace hedgerow
