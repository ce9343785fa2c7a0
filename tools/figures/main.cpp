/*
 * Command-line tool that draws content to a PNG file in one of two ways: a sheet of still pictures
 * or strips of animation frames. The arguments are parsed first, then the library is opened, the
 * names are resolved to pictures or animations, and the drawing is handed over. What is passed on
 * are pointers into the library, so it has to outlive the drawing. Failures end in exit code 1.
 */
#include <CLI/CLI.hpp>

#include "platform/core/log.h"
#include "platform/scene/methods.h"
#include "sheets.h"

namespace hedgerow {
namespace {

/// Each path is one picture, or a folder that stands for all the pictures under it.
std::vector<const Picture*> pictures_at(const Library& library, const std::vector<std::string>& paths) {
    std::vector<const Picture*> pictures;
    for (const std::string& path : paths) {
        const std::size_t before = pictures.size();
        for (const std::string& file : library.files(".svg")) {
            // The slash keeps "plants" from also taking in the files of "plants2".
            if (file.starts_with(path.ends_with('/') ? path : path + "/")) {
                pictures.push_back(&library.get<Picture>(file.substr(0, file.rfind('.'))));
            }
        }
        // Nothing was added for this path, so it is no folder with pictures and is looked up as a
        // single picture.
        if (pictures.size() == before) pictures.push_back(&library.get<Picture>(path));
    }
    return pictures;
}

/// No names stand for all the figure's animations.
std::vector<const Animation*> animations_named(const Figure& figure, const std::vector<std::string>& names) {
    std::vector<const Animation*> animations;
    for (const std::string& name : names) {
        animations.push_back(figure.find_animation(name));
        if (!animations.back()) throw ContentError("there is no animation '" + name + "'");
    }
    if (names.empty()) {
        for (const Animation& animation : figure.animations) animations.push_back(&animation);
    }
    return animations;
}

ForcedDisplays forced_displays(const std::vector<std::string>& assignments) {
    ForcedDisplays forced;
    for (const std::string& assignment : assignments) {
        const std::size_t sign = assignment.find('=');
        // "hat=2" becomes the slot "hat" and the display 2; the split is at the first equals sign.
        forced.emplace_back(assignment.substr(0, sign), whole_number_argument(assignment.substr(sign + 1)));
    }
    return forced;
}

int run(int argc, char** argv) {
    std::string out;
    std::string figure_name;
    std::vector<std::string> names;
    std::vector<std::string> shown;
    float zoom = 1;

    CLI::App app("Draws the game's pictures and figures to a PNG file.");
    app.require_subcommand(1);
    CLI::App* sheet = app.add_subcommand("sheet", "Pictures and figures at rest, side by side");
    CLI::App* strip = app.add_subcommand("strip", "One row of frames for each animation of a figure");
    // Both commands write to the same variables, which works because exactly one of them can be
    // given.
    for (CLI::App* command : {sheet, strip}) {
        command->add_option("out", out, "The PNG file to write")->required();
        command->add_option("--zoom", zoom, "Magnification")->check(CLI::Range(0.1f, 8.0f));
    }
    sheet->add_option("paths", names, "Pictures or folders under content/, without endings")->required();
    strip->add_option("figure", figure_name, "Its path under content/, without an ending")->required();
    strip->add_option("animations", names, "All of them unless named");
    // Takes one value per --show, so that a positional argument after it is not swallowed as a
    // second one.
    strip->add_option("--show", shown, "SLOT=INDEX: forces a display")->allow_extra_args(false);
    // On a bad command line, or for --help, this macro returns from the function before the
    // library is opened.
    CLI11_PARSE(app, argc, argv);

    const Library library(Library::default_folder());
    if (sheet->parsed()) {
        save_contact_sheet(out, pictures_at(library, names), zoom);
    } else {
        const Figure& figure = library.get<Figure>(figure_name);
        // The picture under the figure's own path supplies the bounds at rest that set the size of
        // a frame.
        save_strips(out, figure, library.get<Picture>(figure_name).bounds, animations_named(figure, names),
                    forced_displays(shown), zoom);
    }
    // Errors that were logged without an exception still make the command fail, although the image
    // has been written.
    return errors_logged() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace hedgerow

int main(int argc, char** argv) {
    try {
        return hedgerow::run(argc, argv);
    } catch (const std::exception& error) {
        hedgerow::log_error("{}", error.what());
        return 1;
    }
}
