#!/usr/bin/env python3
"""Writes the portraits resources/icon/Figure/man_N.svg and woman_N.svg from the parts in Figure/_parts.svg.

A being's figure number (1 to FIGURES) chooses its figure: hair style, ornament, eyes and marks. Each figure comes in
COLOURINGS colourings of ground, robe and hair, and face N is figure (N - 1) % FIGURES + 1 in colouring
(N - 1) // FIGURES, so that faces 1 to FIGURES are the figures in their first colouring. Within a figure no two
colourings share a palette or a hair colour, and within a colouring no two figures share a style and an ornament. Run it
again after changing the parts or the tables below; the results are committed, so a build needs no Python."""

import pathlib

FIGURES = 10  # a being's figure number runs from 1 to this
COLOURINGS = 6
FACES = FIGURES * COLOURINGS  # for each sex; ImageManager counts on all three

# ground top, ground foot, hills, robe top, robe foot, lapels
PALETTES = [
    ("#D4ECD4", "#74B89C", "#2F8068", "#3A9C80", "#1C6657", "#F6EEDA"),  # jade
    ("#CFE4E2", "#78AEBB", "#2F6E96", "#2F74B5", "#173F74", "#12264A"),  # azurite
    ("#F6D6C0", "#D8866C", "#A8443A", "#C8463A", "#8A2220", "#F2D68A"),  # cinnabar
    ("#DCD6F0", "#8E84C0", "#5A4E96", "#7A68B8", "#3E3278", "#F6EEDA"),  # violet
    ("#EED9A4", "#B88A48", "#7A5A1E", "#FBF5E4", "#D8CBA8", "#2A3446"),  # ochre, a pale robe
    ("#C9CFD6", "#7C8CA2", "#3C4C6A", "#33394E", "#161A2A", "#8E2A22"),  # ink
    ("#D8EEF4", "#88C4D4", "#3E8AA0", "#E4F0F0", "#98BEC6", "#23629F"),  # sky, a pale robe
    ("#F8DCD8", "#E09A9A", "#B0585E", "#E8A0A8", "#B85A6A", "#F6EEDA"),  # peach
    ("#E2E6C4", "#A2AE6C", "#5E6E34", "#7E9046", "#4A5A22", "#F2D68A"),  # moss
    ("#D2E2DE", "#7FA6A0", "#3E6A66", "#3E7A78", "#1E4A4A", "#F6EEDA"),  # slate
    ("#E8D0D8", "#A87088", "#6A3450", "#8A3A5A", "#521A34", "#F2D68A"),  # wine
    ("#D4F0EC", "#6CC4BA", "#2A8C84", "#2AA6A0", "#146A66", "#12264A"),  # turquoise
]
# three stops, sheen, brows
HAIRS = {
    "black": ("#2E3850", "#171C2C", "#10131F", "#66759C", "#2A2630"),
    "brown": ("#6A4032", "#3A2018", "#24140E", "#A47A64", "#3A2420"),
    "blue": ("#2C4A6A", "#16283E", "#0E1828", "#6A90B8", "#1E2A3C"),
    "silver": ("#F4F0FF", "#D6D0EE", "#A8A2CE", "#FFFFFF", "#8A84A8"),
    "white": ("#FFFFFF", "#E8ECF0", "#C9D0D8", "#9FA8B4", "#E4E6EC"),
}
HAIR_TURNS = ["black", "brown", "black", "blue", "silver", "black"]
SKINS = [("#FEF1E2", "#F6D9BE"), ("#F9DFC0", "#EDC49A"), ("#FCE8D4", "#F0CFAE")]

SEXES = {
    "woman": dict(styles=["w0", "w1", "w2", "w3", "w4"], ornaments=["orn-w0", "orn-w1", "orn-w2", "orn-w3"],
                  behind=["none"] * 4, eyes=["eyes-0", "eyes-1", "eyes-2"], marks=["mark-0", "mark-1", "mark-2"],
                  body="body-woman", head="head-woman", white=()),
    "man": dict(styles=["m0", "m1", "m2", "m3", "m4"], ornaments=["none", "orn-m1", "orn-m2", "orn-m3"],
                behind=["orn-back-m0", "none", "none", "none"], eyes=["eyes-3", "eyes-0", "eyes-2"],
                marks=["mark-0", "mark-beard", "mark-3"], body="body-man", head="head-man", white=("m2",),
                bearded=("m1", "m2")),
}


def face(sex, number):
    kit = SEXES[sex]
    figure, colouring = (number - 1) % FIGURES, (number - 1) // FIGURES
    style = kit["styles"][figure % 5]
    ornament = (figure + figure // 5) % 4
    mark = kit["marks"][(figure + figure // 5) % 3]
    if mark == "mark-beard" and style in kit.get("bearded", ()):
        mark = "mark-0"
    eyes = kit["eyes"][(figure // 5 + figure // 2) % 3]
    ground_top, ground_foot, hills, robe_top, robe_foot, lapels = PALETTES[(2 * colouring + figure) % len(PALETTES)]
    # The sage of the first five figures is white-haired; his second figure is a younger man.
    white = style in kit["white"] and figure < 5
    hair = "white" if white else HAIR_TURNS[(colouring + figure) % len(HAIR_TURNS)]
    skin_top, skin_foot = SKINS[(colouring + figure // 2) % len(SKINS)]
    h0, h1, h2, sheen, brows = HAIRS[hair]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" width="384" height="384" viewBox="-109 -109 218 218" stroke-linecap="round" stroke-linejoin="round">
  <xi:include href="_defs.svg"/>
  <xi:include href="_parts.svg"/>
  <defs>
    <linearGradient id="f-ground" x2="0" y2="1"><stop offset="0" stop-color="{ground_top}"/><stop offset="1" stop-color="{ground_foot}"/></linearGradient>
    <linearGradient id="f-robe" x2="0.5" y2="1"><stop offset="0" stop-color="{robe_top}"/><stop offset="1" stop-color="{robe_foot}"/></linearGradient>
    <linearGradient id="f-hair" x2="0" y2="1"><stop offset="0" stop-color="{h0}"/><stop offset="0.5" stop-color="{h1}"/><stop offset="1" stop-color="{h2}"/></linearGradient>
    <linearGradient id="f-skin" x2="0" y2="1"><stop offset="0" stop-color="{skin_top}"/><stop offset="1" stop-color="{skin_foot}"/></linearGradient>
  </defs>
  <g clip-path="url(#portrait-round)">
    <use href="#ground" color="{hills}"/>
    <g transform="translate(0 12) scale(1.2)">
      <use href="#{kit['behind'][ornament]}"/>
      <use href="#back-{style}" color="{sheen}"/>
      <use href="#{kit['body']}" color="{lapels}"/>
      <use href="#{kit['head']}"/>
      <use href="#{eyes}" color="{brows}"/>
      <use href="#{mark}"/>
      <use href="#front-{style}" color="{sheen}"/>
      <use href="#{kit['ornaments'][ornament]}"/>
    </g>
  </g>
  <use href="#portrait-ring"/>
</svg>
"""


def main():
    folder = pathlib.Path(__file__).resolve().parents[2] / "resources" / "icon" / "Figure"
    for old in list(folder.glob("man_*.svg")) + list(folder.glob("woman_*.svg")):
        old.unlink()
    for sex in SEXES:
        for number in range(1, FACES + 1):
            (folder / f"{sex}_{number}.svg").write_text(face(sex, number))


if __name__ == "__main__":
    main()
