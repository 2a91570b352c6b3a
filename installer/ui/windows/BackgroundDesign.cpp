/*
 * Builds a BackgroundDesign from the settings store. It reads the fill's three settings, then each
 * text line through readText, which puts "SW" and the line's name in front of five suffixes. For
 * example, "Heading" gives SWHeading, SWHeadingFont, SWHeadingColor, SWHeadingAlignment and
 * SWHeading3D. Colours are read as base-16 numbers.
 */
#include "installer/ui/windows/BackgroundDesign.h"

#include "installer/core/SetupSettings.h"

namespace setup {
namespace {

BackgroundText readText(SetupSettings& settings, const std::string& line) {
    BackgroundText text;
    text.text = settings.get("SW" + line);
    text.font = settings.getFont("SW" + line + "Font");
    text.colour = settings.getNumber("SW" + line + "Color", 16);
    text.alignment = settings.get("SW" + line + "Alignment");
    text.shadow = settings.getBool("SW" + line + "3D");
    return text;
}

}  // namespace

BackgroundDesign readBackgroundDesign(SetupSettings& settings) {
    BackgroundDesign design;
    design.gradient = settings.getBool("SWGradientFill");
    design.colourFrom = settings.getNumber("SWColorFrom", 16);
    design.colourTo = settings.getNumber("SWColorTo", 16);
    design.heading = readText(settings, "Heading");
    design.subheading = readText(settings, "Subheading");
    design.footer = readText(settings, "Footer");
    return design;
}

}  // namespace setup
