/** Which ends of a sideways scroller have more of the row beyond them. */
export interface EdgeFades {
  left: boolean;
  right: boolean;
}

export function edgeFades(row: {
  scrollLeft: number;
  scrollWidth: number;
  clientWidth: number;
}): EdgeFades {
  return {
    left: row.scrollLeft > 0,
    // A pixel of slack: fractional layout widths leave a scrolled-to-the-end row just short.
    right: row.scrollLeft < row.scrollWidth - row.clientWidth - 1,
  };
}
