/* Linked beside a floor, a writable segment for it: a word of data and a
   word zeroed after it. The kernel maps the segment and zeroes the rest of
   its page at exec, as it does for any program with initialised data (a C
   run-time's), so that page's cost is measured apart from exit13's own. */
int floor_data = 13;
int floor_zeroed;
