export default function NotFound() {
  return (
    <div className="flex h-screen items-center justify-center font-system">
      <h1 className="mr-5 inline-block border-r border-black/30 pr-[23px] system-dark:border-white/30 align-top text-2xl leading-[49px] font-medium">
        404
      </h1>
      <h2 className="inline-block text-sm leading-[49px] font-normal">
        This page could not be found.
      </h2>
    </div>
  );
}
