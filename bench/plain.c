/* Returns 13 from main, which the C run-time turns into exit status 13. */
int main(void) { return 13; }
