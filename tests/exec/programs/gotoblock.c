/* A goto out of a block without locals that lies inside a block with
   locals would leave the stack pointer out of step: kestrel refuses it,
   and nothing runs. */
f()
{
	{
		int b;
		b = 1;
		{
			goto out;
		}
	}
out:
	return 7;
}

main()
{
	return f();
}
