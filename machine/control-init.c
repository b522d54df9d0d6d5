// A control for the runner's init mode, booted as a kernel's /init. As
// built by default, it returns 7; built with FAULT, it writes through a null
// pointer, so that the kernel kills it with SIGSEGV. A signal that it sent
// itself would not do: the kernel keeps from init every signal whose action
// is the default, but for a fault of its own.

int main(void)
{
#ifdef FAULT
	int *volatile nowhere = 0;
	*nowhere = 0;
#endif
	return 7;
}
