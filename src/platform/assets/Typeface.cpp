/*
 * Loads a font through HarfBuzz, shapes lines of text into glyphs and adds their outlines to a
 * cairo path. The constructor sets up the font, the pen and the factor from font units to ems,
 * which both later steps share. shape turns text into glyph ids and distances in ems; trace takes
 * one such glyph and draws it through the pen. HarfBuzz has y pointing up and Glyph has it
 * pointing down, so both methods flip the sign.
 */
#include "platform/assets/Typeface.h"

#include <hb-ot.h>
#include <hb.h>

#include <iterator>

#include "platform/assets/Assets.h"
#include "platform/core/Error.h"
#include "platform/render/Canvas.h"

namespace platform {
namespace {

/// Lining figures keep a zero from reading as an "o", and tabular ones keep counters from jittering.
constexpr hb_feature_t FEATURES[] = {
    {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

/// Hands outlines to the cairo context given as the drawing's data. HarfBuzz turns quadratic curves into cubic ones.
hb_draw_funcs_t* makePen() {
    // These lambdas capture nothing, so that they convert to the plain function pointers HarfBuzz
    // takes. The cairo context arrives as an argument, which lets one pen serve any canvas.
    const auto move = [](hb_draw_funcs_t*, void* cairo, hb_draw_state_t*, float x, float y, void*) {
        cairo_move_to(static_cast<cairo_t*>(cairo), x, y);
    };
    const auto line = [](hb_draw_funcs_t*, void* cairo, hb_draw_state_t*, float x, float y, void*) {
        cairo_line_to(static_cast<cairo_t*>(cairo), x, y);
    };
    const auto curve = [](hb_draw_funcs_t*, void* cairo, hb_draw_state_t*, float x1, float y1, float x2, float y2,
                          float x, float y,
                          void*) { cairo_curve_to(static_cast<cairo_t*>(cairo), x1, y1, x2, y2, x, y); };
    const auto close = [](hb_draw_funcs_t*, void* cairo, hb_draw_state_t*, void*) {
        cairo_close_path(static_cast<cairo_t*>(cairo));
    };
    // The caller owns the result and has to release it with hb_draw_funcs_destroy.
    hb_draw_funcs_t* pen = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(pen, move, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen, line, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen, curve, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(pen, close, nullptr, nullptr);
    return pen;
}

}  // namespace

Typeface::Typeface(std::string_view assetId) : _pen(makePen(), hb_draw_funcs_destroy) {
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(Assets::getPath(assetId).c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
    // HarfBuzz reports no error for a missing or broken file but hands back an empty face, so the
    // glyph count is what tells.
    if (hb_face_get_glyph_count(face.get()) == 0) throw Error("{}: not a readable font", assetId);
    // The font holds a reference to its face, and the face to the file's data, so both outlive the
    // local handles.
    _font.reset(hb_font_create(face.get()), hb_font_destroy);
    // A new font is scaled to its units per em. With 1000 of them, an advance of 500 becomes 0.5
    // em. The metrics below already need this factor.
    _unit = 1.0 / hb_face_get_upem(face.get());

    const auto metric = [this](hb_ot_metrics_tag_t tag) {
        hb_position_t units = 0;
        // The fallback supplies an estimate where the font does not state the metric.
        hb_ot_metrics_get_position_with_fallback(_font.get(), tag, &units);
        return units * _unit;
    };
    _xHeight = metric(HB_OT_METRICS_TAG_X_HEIGHT);
    _capHeight = metric(HB_OT_METRICS_TAG_CAP_HEIGHT);
}

double Typeface::shape(std::string_view line, std::vector<Glyph>& glyphs) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The -1 takes the text up to its end. Clusters are then byte offsets into `line`, which the
    // test for a space below relies on.
    hb_buffer_add_utf8(buffer.get(), line.data(), static_cast<int>(line.size()), 0, -1);
    // Fixed, since neither a line of digits alone nor the player's locale should change the letters.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(_font.get(), buffer.get(), FEATURES, std::size(FEATURES));

    unsigned count = 0;
    // Both arrays belong to the buffer and are valid only while it lives.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    double width = 0;
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& position = positions[index];
        // After shaping, `codepoint` holds a glyph id and no longer a character. That is why the
        // space is looked up in the text, at the first byte of the glyph's cluster.
        glyphs.push_back({infos[index].codepoint,
                          position.x_advance * _unit,
                          {position.x_offset * _unit, -position.y_offset * _unit},
                          line[infos[index].cluster] == ' '});
        width += glyphs.back().advance;
    }
    // Counts this line alone, even if `glyphs` already held others; an empty line gives 0.
    return width;
}

void Typeface::trace(const Glyph& glyph, const Matrix& placement, Canvas& canvas) const {
    const Matrix outer = canvas.get_matrix();
    // Applied from left to right: font units to ems with y flipped and the glyph's offset added,
    // then the placement, then the canvas's own matrix. With 1000 units per em and no offset, the
    // point (500, 700) becomes (0.5, -0.7) before placement.
    canvas.set_matrix(Matrix{_unit, 0, 0, -_unit, glyph.offset.x, glyph.offset.y}.then(placement).then(outer));
#if HB_VERSION_ATLEAST(7, 0, 0)
    hb_font_draw_glyph(_font.get(), glyph.id, _pen.get(), canvas.get_context());
#else
    hb_font_get_glyph_shape(_font.get(), glyph.id, _pen.get(), canvas.get_context());
#endif
    // Cairo transforms points as they join the path, so going back to the old matrix does not move
    // the outline.
    canvas.set_matrix(outer);
}

}  // namespace platform
