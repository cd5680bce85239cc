#include "platform/gtk/window_outline.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/gtk/glib_ptr.hpp"

namespace tavren::platform::gtk {
namespace {

constexpr const char* outline_key = "tavren-outline";
constexpr const char* face_key = "tavren-outline-face";
constexpr const char* asked_key = "tavren-outline-asked";

using Region = std::unique_ptr<cairo_region_t, FreeWith<cairo_region_destroy>>;

// The rounded rectangle as whole pixels: a pixel belongs to it when its centre does, so the
// anti-aliased rim that would blacken is left out rather than kept.
Region rounded_region(int width, int height, const RoundedInset& outline) {
    const int inset = static_cast<int>(std::lround(outline.inset));
    const int w = width - 2 * inset, h = height - 2 * inset;
    Region region(cairo_region_create());
    if (w <= 0 || h <= 0)
        return region;
    const double r = std::clamp(outline.radius, 0.0, std::min(w, h) / 2.0);
    const int corner_rows = static_cast<int>(std::ceil(r));
    for (int row = 0; row < h; ++row) {
        // Distance of this row's centre from the nearer horizontal edge, inside the corner arc.
        const int from_edge = std::min(row, h - 1 - row);
        int cut = 0;
        if (from_edge < corner_rows) {
            const double dy = r - (from_edge + 0.5);
            cut = static_cast<int>(std::ceil(r - std::sqrt(std::max(0.0, r * r - dy * dy)) - 0.5));
        }
        const cairo_rectangle_int_t span{inset + cut, inset + row, w - 2 * cut, 1};
        if (span.width > 0)
            cairo_region_union_rectangle(region.get(), &span);
    }
    return region;
}

const RoundedInset* outline_of(GtkWidget* window) {
    return static_cast<const RoundedInset*>(g_object_get_data(G_OBJECT(window), outline_key));
}

void shape_to(GtkWidget* window, int width, int height) {
    const auto* outline = outline_of(window);
    if (outline == nullptr)
        return;
    if (gdk_screen_is_composited(gtk_widget_get_screen(window))) {
        gtk_widget_shape_combine_region(window, nullptr);
        gtk_widget_input_shape_combine_region(window, nullptr);
        return;
    }
    const Region region = rounded_region(width, height, *outline);
    gtk_widget_shape_combine_region(window, region.get());
    gtk_widget_input_shape_combine_region(window, region.get());
}

// The window's allocation can still be an earlier, larger size while a smaller one is on its
// way (GTK allocates as it goes): the shape never exceeds the size last asked for, or the
// window's own unpainted margin would show for a frame.
void reshape(GtkWidget* window) {
    int width = gtk_widget_get_allocated_width(window);
    int height = gtk_widget_get_allocated_height(window);
    if (const auto* asked =
            static_cast<const GdkRectangle*>(g_object_get_data(G_OBJECT(window), asked_key))) {
        width = std::min(width, asked->width);
        height = std::min(height, asked->height);
    }
    shape_to(window, width, height);
}

// Under the page, inside the outline: what shows where the page has not drawn yet, as in the
// strip a window that has just grown adds until the page's next frame reaches it. Without it
// that strip shows the clear pixels, which read as black without a compositing manager.
gboolean paint_face(GtkWidget* window, cairo_t* cr, gpointer) {
    const auto* outline = outline_of(window);
    const auto* face = static_cast<const Colour*>(g_object_get_data(G_OBJECT(window), face_key));
    if (outline == nullptr || face == nullptr ||
        gdk_screen_is_composited(gtk_widget_get_screen(window)))
        return FALSE;
    const Region region = rounded_region(gtk_widget_get_allocated_width(window),
                                         gtk_widget_get_allocated_height(window), *outline);
    gdk_cairo_region(cr, region.get());
    cairo_set_source_rgb(cr, face->red / 255.0, face->green / 255.0, face->blue / 255.0);
    cairo_fill(cr);
    return FALSE;
}

}  // namespace

void outline_before_resize(GtkWidget* window, int width, int height) {
    g_object_set_data_full(G_OBJECT(window), asked_key, new GdkRectangle{0, 0, width, height},
                           [](gpointer data) { delete static_cast<GdkRectangle*>(data); });
    reshape(window);
}

void paint_outline_face(GtkWidget* window, Colour face) {
    g_object_set_data_full(G_OBJECT(window), face_key, new Colour(face),
                           [](gpointer data) { delete static_cast<Colour*>(data); });
    gtk_widget_queue_draw(window);
}

void keep_outline_without_compositor(GtkWidget* window, RoundedInset outline) {
    g_object_set_data_full(G_OBJECT(window), outline_key, new RoundedInset(outline),
                           [](gpointer data) { delete static_cast<RoundedInset*>(data); });
    connect(
        window, "size-allocate",
        +[](GtkWidget* widget, GdkRectangle*, gpointer) { reshape(widget); }, nullptr);
    connect(window, "draw", +paint_face, nullptr);
    // Tied to the window's life: the screen outlives it and must stop calling it.
    g_signal_connect_object(
        gtk_widget_get_screen(window), "composited-changed",
        G_CALLBACK(+[](GdkScreen*, gpointer widget) { reshape(GTK_WIDGET(widget)); }), window,
        G_CONNECT_DEFAULT);
    reshape(window);
}

}  // namespace tavren::platform::gtk
