"""The SVG pieces the interface art scripts draw with: the soft dark-brown rim, rounded shapes,
the document and writing it. Shapes take the rim's width as sw."""
import os

INK = "#6b4532"


def stroke(w=4.0, colour=INK):
    return 'stroke="%s" stroke-width="%.1f" stroke-linejoin="round" stroke-linecap="round"' % (colour, w)


def rect(x, y, w, h, r, fill, s=True, extra="", sw=4.0):
    return '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s" %s %s/>' % (
        x, y, w, h, r, fill, stroke(sw) if s else "", extra)


def circ(cx, cy, r, fill, s=True, extra="", sw=4.0):
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" %s %s/>' % (cx, cy, r, fill, stroke(sw) if s else "", extra)


def path(d, fill, s=True, extra="", sw=4.0):
    return '<path d="%s" fill="%s" %s %s/>' % (d, fill, stroke(sw) if s else "", extra)


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, "\n".join(body)))


def write(name, text):
    os.makedirs(os.path.dirname(name), exist_ok=True)
    with open(name, "w", encoding="utf-8") as f:
        f.write(text)
